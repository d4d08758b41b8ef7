// The background music player: the game hands it a MusicString and goes on
// at once; the player's handler on the timer tick counts each note's ticks
// down and reads the next note when it is due. At the end of the text the
// player falls idle by itself, and the game starts another tune.
//
// The tick interrupts the game's flow at any of its waits; the game touches
// the player only through PlayMusic, StopMusic and MusicPlaying.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "music/music_language.h"
#include "platform/timer.h"

namespace tavolen {

struct VirtualPC;

inline constexpr int kPitchCount = 84;

struct MusicPlayer final : TickHandler {
  MusicPlayer() = default;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // The tick: MusicTick.
  void OnTick() override;

  // The reading state of the tune.
  std::array<char, kMusicStringMax> tuneText{};
  std::uint16_t tuneLength = 0;
  std::uint16_t tunePos = 0;  // 0: idle
  std::uint16_t noteLength = 4;
  std::uint16_t tempo = 120;
  std::uint16_t octave = 4;
  std::uint16_t articulation = 7;
  // Ticks left of the current phase, and of the silent gap still to come.
  std::uint16_t soundTicks = 0;
  std::uint16_t gapTicks = 0;

  // Set by InstallMusicPlayer, then only read.
  // Timer divisors by NoteNumber 0..83: index i sounds at 1193180 / divisor
  // hertz, about 8000 x 2^((i - 83) / 12). NoteNumbers 84..95 (octave 7)
  // sound an octave lower, as 72..83.
  std::array<std::uint16_t, kPitchCount> noteDivisors{};
  VirtualPC* pc = nullptr;
  TickHandler* savedTickVector = nullptr;
  std::function<void()> savedExitHandler;
};

// Once, at program start and before anything else uses the player: builds
// noteDivisors, stops the music, and takes the timer tick and the
// program-end chain, keeping the handlers it replaces and chaining to them.
void InstallMusicPlayer(MusicPlayer& player, VirtualPC& pc);
// The program-end handler: stops the music, gives the tick back to the
// handler it replaced and runs the saved program-end handler.
void RemoveMusicPlayer(MusicPlayer& player);

// Stops what plays and starts text (its first kMusicStringMax characters)
// with the starting settings; the first note comes at the next tick.
void PlayMusic(MusicPlayer& player, std::string_view text);
// Idle at once, with the speaker closed.
void StopMusic(MusicPlayer& player);
// True from PlayMusic until the tick that ends the tune, or StopMusic.
bool MusicPlaying(const MusicPlayer& player);

// One timer tick: chains to the saved handler, counts the current phase
// down, and when the next note is due reads it and sends its tone or
// silence to the speaker. Returns the step read on this tick, if any.
// Allocates nothing.
std::optional<MusicStep> MusicTick(MusicPlayer& player);

}  // namespace tavolen
