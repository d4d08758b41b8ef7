// The key table's BIOS keystroke words and the keyboard buffer's services.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/key_table.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

TEST(KeyTable, NamedKeys) {
  struct Case {
    const char* name;
    KeyCode code;
  };
  const Case cases[] = {
      {"Esc", 0x011B},  {"Enter", 0x1C0D}, {"Backspace", 0x0E08}, {"Tab", 0x0F09}, {"Space", 0x3920},
      {"Up", 0x4800},   {"Left", 0x4B00},  {"Right", 0x4D00},     {"Down", 0x5000}, {"F1", 0x3B00},
      {"F10", 0x4400},  {"F12", 0x8600},   {"Home", 0x4700},      {"PgDn", 0x5100},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeOfName(c.name), c.code) << c.name;
}

TEST(KeyTable, Characters) {
  struct Case {
    char character;
    KeyCode code;
  };
  const Case cases[] = {{'a', 0x1E61}, {'A', 0x1E41}, {'1', 0x0231}, {'!', 0x0221}, {'z', 0x2C7A},
                        {'0', 0x0B30}, {'/', 0x352F}, {'?', 0x353F}, {' ', 0x3920}, {'\r', 0x1C0D}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeOfCharacter(c.character), c.code) << c.character;
}

TEST(KeyTable, PhysicalKeysWithShift) {
  EXPECT_EQ(KeyCodeOfKey("a", false), 0x1E61);
  EXPECT_EQ(KeyCodeOfKey("a", true), 0x1E41);
  EXPECT_EQ(KeyCodeOfKey("1", true), 0x0221);
  EXPECT_EQ(KeyCodeOfKey("F1", false), 0x3B00);
  EXPECT_EQ(KeyCodeOfKey("Up", true), 0x4800);
}

// Text typed on any layout: ASCII takes its key's word, other characters of
// code page 437 their code alone, and the rest is left out.
TEST(KeyTable, TypedText) {
  EXPECT_EQ(KeyCodesOfText("aZ \xC3\xA9\xE2\x82\xAC\xC3\x9F"),
            (std::vector<KeyCode>{0x1E61, 0x2C5A, 0x3920, 0x0082, 0x00E1}));
}

// Every printable character is typed by a key whose word carries it in the
// low byte, and Shift on that key's plain character types it too.
TEST(KeyTable, EveryPrintableCharacterHasItsKey) {
  for (char character = ' '; character <= '~'; ++character) {
    const std::optional<KeyCode> code = KeyCodeOfCharacter(character);
    ASSERT_TRUE(code.has_value()) << character;
    EXPECT_EQ(*code & 0xFF, static_cast<unsigned char>(character)) << character;
    EXPECT_NE(*code >> 8, 0) << character;
  }
}

TEST(KeyTable, UnknownNamesRefused) {
  for (const char* name : {"", "F13", "Escape", "Shift", "Ctrl-Z"}) {
    EXPECT_EQ(KeyCodeOfName(name), std::nullopt) << name;
    EXPECT_EQ(KeyCodeOfKey(name, false), std::nullopt) << name;
  }
  EXPECT_EQ(KeyCodeOfName("a"), std::nullopt);
  EXPECT_EQ(KeyCodeOfKey("ab", false), std::nullopt);
  EXPECT_EQ(KeyCodeOfCharacter('\x01'), std::nullopt);
  EXPECT_EQ(KeyCodeOfCharacter('\x7F'), std::nullopt);
}

class KeyboardTest : public testing::Test {
 protected:
  HeadlessBackend backend;
  VirtualPC pc{backend};
};

TEST_F(KeyboardTest, GetKeyEventTakesKeysInOrder) {
  EXPECT_EQ(GetKeyEvent(pc).kind, 0);
  pc.keyboard.Push(kKeyF1);
  pc.keyboard.Push(kKeyEsc);
  for (const KeyCode expected : {kKeyF1, kKeyEsc}) {
    const KeyEvent event = GetKeyEvent(pc);
    EXPECT_EQ(event.kind, 0x10);
    EXPECT_EQ(event.keyCode, expected);
  }
  const KeyEvent empty = GetKeyEvent(pc);
  EXPECT_EQ(empty.kind, 0);
  EXPECT_EQ(empty.keyCode, 0);
}

// A burst of keys beyond the buffer's 15 loses the keys that find it full,
// whichever backend types them; a key taken makes room for one more.
TEST_F(KeyboardTest, TheBufferHoldsFifteenKeystrokes) {
  for (KeyCode i = 1; i <= 16; ++i) EXPECT_EQ(pc.keyboard.Push(i), i <= 15) << i;
  EXPECT_EQ(GetKeyEvent(pc).keyCode, 1);
  EXPECT_TRUE(pc.keyboard.Push(17));
  EXPECT_FALSE(pc.keyboard.Push(18));
  for (KeyCode expected = 2; expected <= 15; ++expected) EXPECT_EQ(GetKeyEvent(pc).keyCode, expected);
  EXPECT_EQ(GetKeyEvent(pc).keyCode, 17);
  EXPECT_EQ(GetKeyEvent(pc).kind, 0);
}

TEST_F(KeyboardTest, KeyPressedLeavesTheKeyWaiting) {
  EXPECT_FALSE(KeyPressed(pc));
  pc.keyboard.Push(kKeySpace);
  EXPECT_TRUE(KeyPressed(pc));
  EXPECT_TRUE(KeyPressed(pc));
  EXPECT_EQ(GetKeyEvent(pc).keyCode, kKeySpace);
  EXPECT_FALSE(KeyPressed(pc));
}

}  // namespace
}  // namespace tavolen
