// What the game's side asks of the page around it (its scripts, in the
// files beside index.html): its clock, its sleep, the canvas, the sound, the
// keys that arrived and the end of the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/keyboard.h"
#include "platform/synthesizer.h"

namespace tavolen::page {

// The page's monotonic clock, in ms.
double NowMs();
// Yields to the page until its clock reads ms. With wakeOnKey a key that
// arrived ends the sleep sooner. A hidden page sleeps on until it is shown
// again. Returns the clock's reading on waking.
double SleepUntil(double ms, bool wakeOnKey);
// The game rewrote a file of its directory since the last save.
bool FilesChanged();
// Saves the game directory into the browser's storage, and waits until it is.
void SaveFiles();
// The 640 x 480 picture, 4 bytes RGBA a pixel; it stays where it is until
// the next one comes.
void ShowPicture(const std::uint8_t* rgba);
// The speaker's changes since the last call, for the sound.
void PlaySpeakerChanges(std::span<const SpeakerEvent> changes);
// The clock's reading at which virtual time 0 is due; it moves on after a
// pause, so the sound follows.
void TellEpoch(double ms);

struct ArrivedKey {
  KeyCode code = 0;
  double arrivalMs = 0;
};
// The keys that arrived since the last call, oldest first.
std::vector<ArrivedKey> TakeArrivedKeys();

// The program ended with this exit code: the page shows its end.
void ShowEnd(int exitCode);

}  // namespace tavolen::page
