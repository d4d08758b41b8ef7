// The virtual PC under the game: screen, keyboard, speaker, timer tick,
// clock, random numbers, console and the program-end chain, connected to the
// world by a Backend. One instance belongs to one running program.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/game_controller.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/run_tap.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/timer.h"

namespace tavolen {

// Where the console writes next, in 8 x 8 character cells.
struct ConsoleCursor {
  int column = 0;
  int row = 0;
};

struct VirtualPC {
  explicit VirtualPC(Backend& connectedTo) : backend(connectedTo) {}
  VirtualPC(const VirtualPC&) = delete;
  VirtualPC& operator=(const VirtualPC&) = delete;

  Backend& backend;
  Screen screen;
  Keyboard keyboard;
  Speaker speaker;
  Timer timer;
  RandomGenerator random;
  ConsoleCursor console;
  // The program-end chain: runs once when the program ends, however it
  // ends. A handler that installs itself keeps the one it replaces and
  // calls it.
  std::function<void()> exitHandler;
  // The last keyboard poll found nothing and no Delay followed it.
  bool lastPollEmpty = false;
  // Notes or supplies what enters the run from outside; none by default.
  RunTap* tap = nullptr;
  // The keys the game binds to a game controller's directions and fire;
  // asked when a controller's press enters the keyboard.
  std::function<PadKeys()> padKeys;
  // A line is being typed (ReadLn runs).
  bool typingLine = false;
  // The program's end, held back from a line being typed so that the line
  // keeps what was typed; it comes at the next wait for a key.
  std::optional<ProgramExit> pendingExit;
};

// Waits the given milliseconds (0 returns at once); the tick goes on.
void Delay(VirtualPC& pc, int ms);
// Never waits: kind 0 and KeyCode 0 when no key is waiting, otherwise kind
// 0x10 and the next keystroke, taken from the buffer.
KeyEvent GetKeyEvent(VirtualPC& pc);
// True while a keystroke is waiting; does not take it.
bool KeyPressed(VirtualPC& pc);

// A backend puts each key from its world into the keyboard through here.
void EnterKey(VirtualPC& pc, KeyCode code);

// Port 0x61 AND 0xF8: the speaker gate closes.
void SpeakerOff(VirtualPC& pc);
// Channel 2 gets the divisor as a square wave and the gate opens.
void SpeakerTone(VirtualPC& pc, std::uint16_t divisor);
// A steady tone of hz (divisor 1193181 / hz); 18 Hz or less does nothing.
void Sound(VirtualPC& pc, int hz);
// Clears bits 0 and 1 of port 0x61.
void NoSound(VirtualPC& pc);

// 0 .. n - 1; 0 when n is 0 or less.
int Random(VirtualPC& pc, int n);
// Reseeds the generator from the time of day.
void Randomize(VirtualPC& pc);

// Enters graphics mode (the screen's InitGraph); like every mode switch it
// puts the console cursor back in its home position, the top-left corner.
void InitGraph(VirtualPC& pc);

// Reads a whole file of the game (the level file, the score files);
// returns 0, or the system's error number.
int ReadGameFile(VirtualPC& pc, const std::string& path, std::string& bytes);

// Whether the game writes its files (not when a replay runs it).
bool WritesGameFiles(const VirtualPC& pc);

// One line typed at the keyboard, echoed at the console cursor: Backspace
// deletes a character, Esc clears the line, Enter ends it. Only printable
// characters enter the line. When the program is ended while the line is
// typed (its window closed), the line ends there with what was typed, and
// the program ends when the game next waits for a key.
std::string ReadLn(VirtualPC& pc);

}  // namespace tavolen
