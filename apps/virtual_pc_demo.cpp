/*
 * Draws a fixed picture on the virtual PC's graphics screen, then answers keys until Esc.
 * RunVirtualPcDemo hands Demonstrate to RunProgram; Demonstrate waits for each key and passes it
 * to one helper. All helpers draw on pc.screen, and the keystroke word and the typed line share
 * the strip at the bottom.
 */
#include "virtual_pc_demo.h"

#include <cstdio>
#include <string>

#include "platform/dos.h"
#include "platform/key_table.h"

namespace tavolen {
namespace {

// The whole picture is drawn from a cleared viewport, so TypeLine can call this again to restore
// it after text mode.
void DrawPicture(Screen& screen) {
  ClearViewPort(screen);
  SetColor(screen, 15);
  Rectangle(screen, 0, 0, 637, 478);
  Rectangle(screen, 10, 10, 627, 468);
  OutTextXY(screen, 200, 50, "Tavolen ! virtual PC");
  Line(screen, 200, 60, 360, 60);
  for (int colour = 1; colour <= 15; ++colour) {
    SetColor(screen, colour);
    // Colour 1 is centred at x 76 and colour 15 at x 580, 36 pixels apart.
    Circle(screen, 40 + colour * 36, 140, 15);
  }
  SetColor(screen, 14);
  FillEllipse(screen, 320, 240, 60, 30);
  SetColor(screen, 10);
  Arc(screen, 320, 330, 0, 180, 40);
  SetColor(screen, 15);
  OutTextXY(screen, 40, 380, "Any key: a tone and its keystroke word");
  OutTextXY(screen, 40, 395, "F1: a block moves on the 30 ms pace until a key");
  OutTextXY(screen, 40, 410, "F2: text mode, type a line   Space: background colour");
  OutTextXY(screen, 40, 425, "Esc: end");
}

KeyCode WaitForKey(VirtualPC& pc) {
  for (;;) {
    // A keyCode of 0 counts as no key, so the loop keeps asking until a real one comes.
    if (const KeyCode code = GetKeyEvent(pc).keyCode) return code;
  }
}

void ShowKeyCode(VirtualPC& pc, KeyCode code) {
  char text[32];
  std::snprintf(text, sizeof text, "Keystroke word %04X ", code);
  SetColor(pc.screen, 0);
  // The old word's place is painted over in colour 0 first, so a shorter word leaves nothing
  // behind.
  OutTextXY(pc.screen, 40, 440, std::string(20, '\xDB'));
  SetColor(pc.screen, 15);
  OutTextXY(pc.screen, 40, 440, text);
  // Pitch is 440 plus four times the low byte: low byte 0x61 (97) gives 828, held for 50 before
  // silence.
  Sound(pc, 440 + (code & 0xFF) * 4);
  Delay(pc, 50);
  NoSound(pc);
}

void DrawBlock(Screen& screen, int x, int y, int colour) {
  SetColor(screen, colour);
  for (int row = 0; row < 10; ++row) Line(screen, x, y + row, x + 9, y + row);
}

void MoveBlock(VirtualPC& pc) {
  // x moves 10 per step from 20 and goes back to 20 after 600; each step draws, waits 30, then
  // erases in colour 0.
  for (int x = 20; !KeyPressed(pc); x = x >= 600 ? 20 : x + 10) {
    DrawBlock(pc.screen, x, 285, 12);
    Delay(pc, 30);
    DrawBlock(pc.screen, x, 285, 0);
  }
  // The key that stopped the block is read here so WaitForKey does not see it again.
  GetKeyEvent(pc);
}

void TypeLine(VirtualPC& pc) {
  CloseGraph(pc.screen);
  const std::string line = ReadLn(pc);
  InitGraph(pc.screen);
  DrawPicture(pc.screen);
  SetColor(pc.screen, 15);
  OutTextXY(pc.screen, 40, 455, "Typed: " + line);
}

void Demonstrate(VirtualPC& pc) {
  InitGraph(pc.screen);
  SetBkColor(pc.screen, 1);
  DrawPicture(pc.screen);
  for (int background = 1;;) {
    const KeyCode code = WaitForKey(pc);
    if (code == kKeyEsc) return;
    if (code == kKeyF1) {
      MoveBlock(pc);
    } else if (code == kKeyF2) {
      TypeLine(pc);
    } else if (code == kKeySpace) {
      // Starting from 1, Space steps 2, 3, … 7, 0, 1, so only colours 0 to 7 appear.
      background = (background + 1) % 8;
      SetBkColor(pc.screen, background);
    } else {
      ShowKeyCode(pc, code);
    }
  }
}

}  // namespace

int RunVirtualPcDemo(VirtualPC& pc) {
  return RunProgram(pc, [&] { Demonstrate(pc); });
}

}  // namespace tavolen
