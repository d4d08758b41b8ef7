// ReadLn: line editing and the echo at the console cursor.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/backends/headless/headless_backend.h"
#include "platform/font8x8.h"
#include "platform/key_table.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

using namespace std::string_literals;

constexpr KeyCode kCtrlZ = 0x2C1A;

// The keystroke of each character; Ctrl-Z and F1 (character 0) stand for
// themselves.
KeyCode KeyOf(char character) {
  if (character == '\x1A') return kCtrlZ;
  if (character == '\0') return kKeyF1;
  return KeyCodeOfCharacter(character).value();
}

class ReadLnTest : public testing::Test {
 protected:
  ReadLnTest() { InitGraph(pc.screen); }

  void Type(std::string_view keys) {
    for (const char character : keys) pc.keyboard.Push(KeyOf(character));
  }

  // The console cell at (column, row) shows this character in colour, or is
  // blank (character 0).
  void ExpectCell(int column, int row, char character, int colour) const {
    const auto& glyph = kFont8x8[static_cast<unsigned char>(character)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool set = glyph[static_cast<std::size_t>(y)] & (0x80 >> x);
        EXPECT_EQ(pc.screen.At(column * 8 + x, row * 8 + y), set ? colour : 0)
            << "cell " << column << "," << row << " pixel " << x << "," << y;
      }
    }
  }

  HeadlessBackend backend;
  VirtualPC pc{backend};
};

struct EditCase {
  const char* name;
  std::string keys;
  std::string line;
};

TEST_F(ReadLnTest, Editing) {
  const EditCase cases[] = {
      {"plain", "Worm 1\r", "Worm 1"},
      {"Backspace deletes the last character", "abd\bc\r", "abc"},
      {"Backspace on an empty line", "\b\ba\r", "a"},
      {"Backspace past the start", "ab\b\b\bc\r", "c"},
      {"Esc clears the line", "xyz\x1B" "abc\r", "abc"},
      {"Esc on an empty line", "\x1B\r", ""},
      {"Enter alone", "\r", ""},
      {"control characters and F1 are ignored", "a\x1A" "b\t\0c\r"s, "abc"},
      {"punctuation and shifted characters", "A-z!~ \r", "A-z!~ "},
  };
  for (const EditCase& c : cases) {
    Type(c.keys);
    EXPECT_EQ(ReadLn(pc), c.line) << c.name;
    EXPECT_EQ(pc.keyboard.Waiting(), 0u) << c.name;
  }
}

TEST_F(ReadLnTest, EnterEndsTheLineAndLaterKeysWait) {
  Type("ab\rcd");
  EXPECT_EQ(ReadLn(pc), "ab");
  EXPECT_EQ(pc.keyboard.Waiting(), 2u);
}

TEST_F(ReadLnTest, WaitsForKeysTypedLater) {
  backend.At(100'000'000, [&] { Type("o"); });
  backend.At(200'000'000, [&] { Type("k"); });
  backend.At(300'000'000, [&] { Type("\r"); });
  EXPECT_EQ(ReadLn(pc), "ok");
  EXPECT_EQ(backend.NowNs(), 300'000'000);
}

// A closed window ends the program through the next wait; while a name is
// typed, the name as typed so far is kept and the end comes when the game
// next waits for a key.
TEST_F(ReadLnTest, TheProgramsEndWhileTypingKeepsTheLineAndComesAtTheNextWaitForAKey) {
  Type("Ann");
  backend.At(100'000'000, [] { throw ProgramExit{0, ""}; });
  EXPECT_EQ(ReadLn(pc), "Ann");
  EXPECT_FALSE(pc.typingLine);
  Delay(pc, 10);
  GetKeyEvent(pc);
  EXPECT_THROW(GetKeyEvent(pc), ProgramExit);
  GetKeyEvent(pc);
  GetKeyEvent(pc);  // thrown once
}

TEST_F(ReadLnTest, EchoAtTheCursorInTheDrawingColour) {
  SetColor(pc.screen, 14);
  pc.console = {5, 3};
  Type("Hi\r");
  ReadLn(pc);
  ExpectCell(5, 3, 'H', 14);
  ExpectCell(6, 3, 'i', 14);
  EXPECT_EQ(pc.console.column, 0);
  EXPECT_EQ(pc.console.row, 4);
}

// Entering graphics mode again (the next game of a session) homes the
// cursor, so each typed name is echoed in the top-left corner, not a line
// lower each time.
TEST_F(ReadLnTest, EnteringGraphicsModeHomesTheCursor) {
  Type("Al\r");
  ReadLn(pc);
  EXPECT_EQ(pc.console.row, 1);
  CloseGraph(pc.screen);
  InitGraph(pc);
  Type("Bo\r");
  ReadLn(pc);
  ExpectCell(0, 0, 'B', 15);
  ExpectCell(1, 0, 'o', 15);
}

TEST_F(ReadLnTest, ErasedCharactersLeaveBlankCells) {
  pc.screen.pixels.fill(2);
  Type("ab\b\r");
  ReadLn(pc);
  ExpectCell(0, 0, 'a', 15);
  ExpectCell(1, 0, '\0', 0);
  Type("xyz\x1B\r");
  ReadLn(pc);
  for (int column = 0; column < 3; ++column) ExpectCell(column, 1, '\0', 0);
  EXPECT_EQ(pc.screen.At(0, 16), 2);
}

// Backspace and Esc stop at the start of the line: what stood before the
// cursor when ReadLn began stays.
TEST_F(ReadLnTest, EditingNeverErasesBeforeTheLine) {
  pc.screen.pixels.fill(2);
  pc.console = {5, 3};
  Type("\ba\b\bb\x1B\x1B\r");
  EXPECT_EQ(ReadLn(pc), "");
  for (int y = 24; y < 32; ++y) {
    for (int x = 32; x < 40; ++x) EXPECT_EQ(pc.screen.At(x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(pc.console.row, 4);
}

TEST_F(ReadLnTest, EchoWrapsAndBackspaceFollowsBack) {
  pc.screen.pixels.fill(2);
  pc.console = {79, 0};
  Type("ab\b\b\r");
  EXPECT_EQ(ReadLn(pc), "");
  ExpectCell(79, 0, '\0', 0);
  ExpectCell(0, 1, '\0', 0);
  EXPECT_EQ(pc.screen.At(8, 8), 2);
  EXPECT_EQ(pc.console.column, 0);
  EXPECT_EQ(pc.console.row, 1);
}

TEST_F(ReadLnTest, TextModeEchoGoesToTheTextLines) {
  CloseGraph(pc.screen);
  const auto pixels = pc.screen.pixels;
  Type("Hi\bo!\r");
  EXPECT_EQ(ReadLn(pc), "Ho!");
  ASSERT_FALSE(pc.screen.textLines.empty());
  EXPECT_EQ(pc.screen.textLines[0].substr(0, 3), "Ho!");
  EXPECT_EQ(pc.screen.pixels, pixels);
}

}  // namespace
}  // namespace tavolen
