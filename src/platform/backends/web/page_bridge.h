// What the game's side asks of the page around it (its scripts, in the
// files beside index.html): its clock and its sleep, its visibility, the
// canvas, the sound, the keys that arrived, the saved files and the end of
// the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/keyboard.h"
#include "platform/synthesizer.h"

namespace tavolen::page {

// The page's monotonic clock, in ms: the one the standard clocks read.
double NowMs();
// Yields to the page for ms (forever when negative), or less: until a key
// arrives (with wakeOnKey) or the page is hidden or shown.
void Sleep(double ms, bool wakeOnKey);
bool Hidden();
bool KeysWaiting();
// The keys that arrived since the last call, oldest first.
std::vector<KeyCode> TakeArrivedKeys();

// The game rewrote a file of its directory since the last save.
bool FilesChanged();
// Saves the game directory into the browser's storage, and waits until it is.
void SaveFiles();

// The 640 x 480 picture, 4 bytes RGBA a pixel, whose rows top to bottom
// (exclusive) changed; it stays where it is until the next one comes.
void ShowPicture(const std::uint8_t* rgba, int top, int bottom);
// The speaker's changes since the last call, for the sound.
void PlaySpeakerChanges(std::span<const SpeakerEvent> changes);
// The clock's reading at which virtual time 0 is due; it moves on after a
// pause, and the sound follows.
void TellEpoch(double ms);

// The program ended with this exit code: the page shows its end.
void ShowEnd(int exitCode);

}  // namespace tavolen::page
