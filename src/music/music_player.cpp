/*
 * Plays a tune from the timer tick. PlayMusic copies the text into the player's own buffer and
 * resets the settings. Each tick chains to the previous handler and counts down the sounding and
 * gap phases. When both have run out, it copies the state into a ReadingState, reads the next step
 * and writes the state back; a tunePos of 0 means idle.
 */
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
  // This factor is 2^(1/12), so each index further down multiplies the divisor, one semitone
  // lower; index 83 gets 149.
  const double semitone = std::exp(std::numbers::ln2 / 12);
  double divisor = kTopDivisor;
  for (int i = kPitchCount - 1; i >= 0; --i) {
    divisors[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(std::lround(divisor));
    divisor *= semitone;
  }
  return divisors;
}

std::uint16_t DivisorOf(const MusicPlayer& player, NoteNumber note) {
  // Notes 84..95 use indexes 72..83; for example, 86 plays as 74.
  const int pitch = note < kPitchCount ? note : note - 12;
  return player.noteDivisors[static_cast<std::size_t>(pitch)];
}

// Steps 2 and 3 of the tick: true while a note or its gap still runs.
bool CountDown(MusicPlayer& player) {
  // The pre-decrement ends the sound phase on the tick where it reaches 0, and a phase already at
  // 0 falls through to the gap.
  if (player.soundTicks > 0 && --player.soundTicks > 0) return true;
  if (player.gapTicks > 0) {
    // The gap's ticks become the running count, and gapTicks is emptied so the switch happens only
    // once per note.
    player.soundTicks = std::exchange(player.gapTicks, 0);
    SpeakerOff(*player.pc);
    return true;
  }
  return false;
}

// Step 6 of the tick.
std::optional<MusicStep> ReadNextStep(MusicPlayer& player) {
  ReadingState reading{.tuneText = std::string_view(player.tuneText.data(), player.tuneLength),
                       .tunePos = player.tunePos,
                       .noteLength = player.noteLength,
                       .tempo = player.tempo,
                       .octave = player.octave,
                       .articulation = player.articulation};
  const std::optional<MusicStep> step = RunMusicCommands(reading);
  player.tunePos = reading.tunePos;
  player.noteLength = reading.noteLength;
  player.tempo = reading.tempo;
  player.octave = reading.octave;
  player.articulation = reading.articulation;
  if (step) {
    player.soundTicks = step->soundTicks;
    player.gapTicks = step->gapTicks;
    // The speaker is turned off first, so a rest leaves it silent instead of holding the previous
    // tone.
    SpeakerOff(*player.pc);
    if (step->noteNumber) SpeakerTone(*player.pc, DivisorOf(player, *step->noteNumber));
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
  // exchange clears the saved handler, so a second removal does not run it again.
  if (std::function<void()> saved = std::exchange(player.savedExitHandler, nullptr)) saved();
}

void PlayMusic(MusicPlayer& player, std::string_view text) {
  StopMusic(player);
  const std::size_t length = std::min(text.size(), kMusicStringMax);
  std::copy_n(text.begin(), length, player.tuneText.begin());
  player.tuneLength = static_cast<std::uint16_t>(length);
  player.noteLength = 4;
  player.tempo = 120;
  player.octave = 4;
  player.articulation = 7;
  player.tunePos = 1;
}

void StopMusic(MusicPlayer& player) {
  player.tunePos = 0;
  player.soundTicks = 0;
  player.gapTicks = 0;
  SpeakerOff(*player.pc);
}

bool MusicPlaying(const MusicPlayer& player) { return player.tunePos != 0; }

std::optional<MusicStep> MusicTick(MusicPlayer& player) {
  if (player.savedTickVector != nullptr) player.savedTickVector->OnTick();
  if (CountDown(player)) return std::nullopt;
  if (player.tunePos == 0) return std::nullopt;
  // When a text ends in setting commands, a read that found no step leaves tunePos past the
  // length, and the next tick turns that into idle here.
  if (player.tunePos > player.tuneLength) {
    player.tunePos = 0;
    SpeakerOff(*player.pc);
    return std::nullopt;
  }
  return ReadNextStep(player);
}

}  // namespace tavolen
