#include "music/music_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

// The timer's input clock of 1193180 Hz over the top pitch of 8000 Hz.
constexpr double kTopDivisor = 149.1475;

// From the top pitch down, each semitone's divisor 2^(1/12) times the one
// above it.
std::array<std::uint16_t, kPitchCount> BuildNoteDivisors() {
  std::array<std::uint16_t, kPitchCount> divisors{};
  const double semitone = std::exp(std::numbers::ln2 / 12);
  double divisor = kTopDivisor;
  for (int i = kPitchCount - 1; i >= 0; --i) {
    divisors[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(std::lround(divisor));
    divisor *= semitone;
  }
  return divisors;
}

std::uint16_t DivisorOf(const MusicPlayer& player, NoteNumber note) {
  const int pitch = note < kPitchCount ? note : note - 12;
  return player.noteDivisors[static_cast<std::size_t>(pitch)];
}

// Steps 2 and 3 of the tick: true while a note or its gap still runs.
bool CountDown(MusicPlayer& player) {
  std::uint16_t sound = player.soundTicks.load();
  if (sound > 0) {
    player.soundTicks.store(--sound);
    if (sound > 0) return true;
  }
  const std::uint16_t gap = player.gapTicks.load();
  if (gap > 0) {
    player.soundTicks.store(gap);
    player.gapTicks.store(0);
    SpeakerOff(*player.pc);
    return true;
  }
  return false;
}

ReadingState LoadReadingState(const MusicPlayer& player, std::uint16_t tunePos,
                              std::array<char, kMusicStringMax>& textCopy) {
  const std::size_t length = std::min<std::size_t>(player.tuneLength.load(), kMusicStringMax);
  for (std::size_t i = 0; i < length; ++i) textCopy[i] = player.tuneText[i].load(std::memory_order_relaxed);
  return {.tuneText = std::string_view(textCopy.data(), length),
          .tunePos = tunePos,
          .noteLength = player.noteLength.load(),
          .tempo = player.tempo.load(),
          .octave = player.octave.load(),
          .articulation = player.articulation.load()};
}

void StoreSettings(MusicPlayer& player, const ReadingState& reading) {
  player.noteLength.store(reading.noteLength);
  player.tempo.store(reading.tempo);
  player.octave.store(reading.octave);
  player.articulation.store(reading.articulation);
}

// Step 6 of the tick. What was read is kept only if the game has not
// stopped the tune meanwhile; a stop that comes while the step's tone is
// being set is seen afterwards, and the speaker closed again.
std::optional<MusicStep> ReadNextStep(MusicPlayer& player, std::uint16_t tunePos) {
  std::array<char, kMusicStringMax> textCopy;
  ReadingState reading = LoadReadingState(player, tunePos, textCopy);
  const std::optional<MusicStep> step = RunMusicCommands(reading);
  if (!player.tunePos.compare_exchange_strong(tunePos, reading.tunePos)) return std::nullopt;
  StoreSettings(player, reading);
  if (step) {
    player.soundTicks.store(step->soundTicks);
    player.gapTicks.store(step->gapTicks);
    SpeakerOff(*player.pc);
    if (step->noteNumber) SpeakerTone(*player.pc, DivisorOf(player, *step->noteNumber));
  }
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (player.tunePos.load() != reading.tunePos) {
    player.soundTicks.store(0);
    player.gapTicks.store(0);
    SpeakerOff(*player.pc);
    return std::nullopt;
  }
  return step;
}

}  // namespace

void MusicPlayer::OnTick() { MusicTick(*this); }

void InstallMusicPlayer(MusicPlayer& player, VirtualPC& pc) {
  player.pc = &pc;
  player.noteDivisors = BuildNoteDivisors();
  StopMusic(player);
  player.savedTickVector = pc.timer.TickVector();
  pc.timer.SetTickVector(&player);
  player.savedExitHandler = std::move(pc.exitHandler);
  pc.exitHandler = [&player] { RemoveMusicPlayer(player); };
}

void RemoveMusicPlayer(MusicPlayer& player) {
  StopMusic(player);
  player.pc->timer.SetTickVector(player.savedTickVector);
  if (std::function<void()> saved = std::exchange(player.savedExitHandler, nullptr)) saved();
}

void PlayMusic(MusicPlayer& player, std::string_view text) {
  StopMusic(player);
  const std::size_t length = std::min(text.size(), kMusicStringMax);
  for (std::size_t i = 0; i < length; ++i) player.tuneText[i].store(text[i], std::memory_order_relaxed);
  player.tuneLength.store(static_cast<std::uint16_t>(length));
  player.noteLength.store(4);
  player.tempo.store(120);
  player.octave.store(4);
  player.articulation.store(7);
  player.tunePos.store(1);
}

void StopMusic(MusicPlayer& player) {
  player.tunePos.store(0);
  player.soundTicks.store(0);
  player.gapTicks.store(0);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  SpeakerOff(*player.pc);
}

bool MusicPlaying(const MusicPlayer& player) { return player.tunePos.load() != 0; }

std::optional<MusicStep> MusicTick(MusicPlayer& player) {
  if (player.savedTickVector != nullptr) player.savedTickVector->OnTick();
  if (CountDown(player)) return std::nullopt;
  std::uint16_t tunePos = player.tunePos.load();
  if (tunePos == 0) return std::nullopt;
  if (tunePos > player.tuneLength.load()) {
    if (player.tunePos.compare_exchange_strong(tunePos, 0)) SpeakerOff(*player.pc);
    return std::nullopt;
  }
  return ReadNextStep(player, tunePos);
}

}  // namespace tavolen
