// The console line input of the best-score screen. The typed text is echoed
// at the console's own cursor, which the game never moves: in graphics mode
// the characters appear in the drawing colour in the top-left corner of the
// screen, one 8 x 8 cell each, as the BIOS would print them there.
#include <algorithm>
#include <string>

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

constexpr int kConsoleColumns = kScreenWidth / 8;
constexpr int kConsoleRows = kScreenHeight / 8;
// A line holds what a text string holds.
constexpr std::size_t kMaxLineLength = 255;

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr char kEsc = '\x1B';

void BlankCell(Screen& screen, int column, int row) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) PutPixel(screen, column * 8 + x, row * 8 + y, 0);
  }
}

std::string& TextLine(Screen& screen, int row) {
  if (screen.textLines.size() <= static_cast<std::size_t>(row)) screen.textLines.resize(static_cast<std::size_t>(row) + 1);
  return screen.textLines[static_cast<std::size_t>(row)];
}

void Echo(VirtualPC& pc, char character) {
  ConsoleCursor& cursor = pc.console;
  if (pc.screen.graphicsMode) {
    BlankCell(pc.screen, cursor.column, cursor.row);
    OutTextXY(pc.screen, cursor.column * 8, cursor.row * 8, std::string(1, character));
  } else {
    std::string& line = TextLine(pc.screen, cursor.row);
    line.resize(std::max(line.size(), static_cast<std::size_t>(cursor.column) + 1), ' ');
    line[static_cast<std::size_t>(cursor.column)] = character;
    ++pc.screen.revision;
  }
  if (++cursor.column == kConsoleColumns) {
    cursor.column = 0;
    cursor.row = std::min(cursor.row + 1, kConsoleRows - 1);
  }
}

void EraseLast(VirtualPC& pc) {
  ConsoleCursor& cursor = pc.console;
  if (cursor.column > 0) {
    --cursor.column;
  } else if (cursor.row > 0) {
    --cursor.row;
    cursor.column = kConsoleColumns - 1;
  }
  if (pc.screen.graphicsMode) {
    BlankCell(pc.screen, cursor.column, cursor.row);
  } else {
    std::string& line = TextLine(pc.screen, cursor.row);
    if (static_cast<std::size_t>(cursor.column) < line.size()) line[static_cast<std::size_t>(cursor.column)] = ' ';
    ++pc.screen.revision;
  }
}

void NewLine(VirtualPC& pc) {
  pc.console.column = 0;
  pc.console.row = std::min(pc.console.row + 1, kConsoleRows - 1);
}

// Printable: the characters of code page 437 that have a glyph of their own,
// not the control characters (a Ctrl-Z in a name would end the score file
// early when it is read back).
bool Printable(char character) {
  const auto code = static_cast<unsigned char>(character);
  return code >= 32 && code != 127;
}

// Reads into line until Enter.
void ReadLine(VirtualPC& pc, std::string& line) {
  for (;;) {
    const KeyEvent event = GetKeyEvent(pc);
    if (event.kind == 0) continue;
    const auto character = static_cast<char>(event.keyCode & 0xFF);
    if (character == kEnter) {
      NewLine(pc);
      return;
    }
    if (character == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        EraseLast(pc);
      }
    } else if (character == kEsc) {
      for (; !line.empty(); line.pop_back()) EraseLast(pc);
    } else if (Printable(character) && line.size() < kMaxLineLength) {
      line.push_back(character);
      Echo(pc, character);
    }
  }
}

}  // namespace

std::string ReadLn(VirtualPC& pc) {
  std::string line;
  pc.typingLine = true;
  try {
    ReadLine(pc, line);
  } catch (const ProgramExit& exit) {
    pc.pendingExit = exit;
  }
  pc.typingLine = false;
  return line;
}

}  // namespace tavolen
