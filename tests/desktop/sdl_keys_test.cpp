/*
 * Checks KeyCodesOfEvent, which turns SDL key-down and text-input events into BIOS words with the
 * scan code in the high byte and the character in the low byte. Each case feeds the events a real
 * keyboard sends, and each key must give its word exactly once. Named keys take their word from
 * the key-down and typed characters from the text. Separate tests cover auto-repeat and events
 * that give nothing.
 */
#include "platform/backends/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavolen {
namespace {

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and at most size - 1 bytes are copied, so the text always stays
  // terminated.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

// What a real keyboard sends: the key-down, then the text it typed, if any.
std::vector<KeyCode> Words(std::initializer_list<SDL_Event> events) {
  // Concatenates each event's words in event order.
  std::vector<KeyCode> words;
  for (const SDL_Event& event : events) {
    const std::vector<KeyCode> codes = KeyCodesOfEvent(event);
    words.insert(words.end(), codes.begin(), codes.end());
  }
  return words;
}

struct KeyCase {
  std::string name;
  std::vector<SDL_Event> events;
  std::vector<KeyCode> words;
};

class SdlKeysTest : public testing::TestWithParam<KeyCase> {};

// Gathers the words the same way Words does, over the parameter's events.
TEST_P(SdlKeysTest, GivesTheBiosWordsOnce) {
  std::vector<KeyCode> words;
  for (const SDL_Event& event : GetParam().events) {
    const std::vector<KeyCode> codes = KeyCodesOfEvent(event);
    words.insert(words.end(), codes.begin(), codes.end());
  }
  EXPECT_EQ(words, GetParam().words);
}

// A printable key-down followed by its text must give one word, not two. ä becomes code page 437's
// 0x84 with scan byte 0, while a character outside that code page gives nothing. Two characters in
// one event give two words, and Ctrl+letter gives none.
std::vector<KeyCase> TypedKeys() {
  return {
      {"LetterA", {KeyDown(SDLK_a), Text("a")}, {0x1E61}},
      {"LetterZ", {KeyDown(SDLK_z), Text("z")}, {0x2C7A}},
      {"ShiftLetterA", {KeyDown(SDLK_LSHIFT, KMOD_LSHIFT), KeyDown(SDLK_a, KMOD_LSHIFT), Text("A")}, {0x1E41}},
      {"CapsLockLetterQ", {KeyDown(SDLK_q, KMOD_CAPS), Text("Q")}, {0x1051}},
      {"Digit1", {KeyDown(SDLK_1), Text("1")}, {0x0231}},
      {"Digit0", {KeyDown(SDLK_0), Text("0")}, {0x0B30}},
      {"ShiftDigit1", {KeyDown(SDLK_1, KMOD_RSHIFT), Text("!")}, {0x0221}},
      {"Space", {KeyDown(SDLK_SPACE), Text(" ")}, {0x3920}},
      {"Minus", {KeyDown(SDLK_MINUS), Text("-")}, {0x0C2D}},
      {"AccentedLetter", {KeyDown(0xE4), Text("\xC3\xA4")}, {0x0084}},
      {"CharacterOutsideCodePage437", {Text("\xE2\x82\xAC")}, {}},
      {"TwoCharactersInOneEvent", {Text("ab")}, {0x1E61, 0x3062}},
      {"CtrlLetter", {KeyDown(SDLK_c, KMOD_LCTRL)}, {}},
  };
}

// Arrows give scan code << 8 with a zero character, even with Shift. Shift+F1 has its own word,
// while Ctrl+F1, Alt+arrow and Shift alone give nothing. Keypad 8 acts as Up without NumLock and
// types 8 with it.
std::vector<KeyCase> NamedKeys() {
  std::vector<KeyCase> cases = {
      {"Esc", {KeyDown(SDLK_ESCAPE)}, {0x011B}},
      {"Enter", {KeyDown(SDLK_RETURN)}, {0x1C0D}},
      {"KeypadEnter", {KeyDown(SDLK_KP_ENTER)}, {0x1C0D}},
      {"Backspace", {KeyDown(SDLK_BACKSPACE)}, {0x0E08}},
      {"Tab", {KeyDown(SDLK_TAB)}, {0x0F09}},
      {"Up", {KeyDown(SDLK_UP)}, {0x4800}},
      {"Down", {KeyDown(SDLK_DOWN)}, {0x5000}},
      {"Left", {KeyDown(SDLK_LEFT)}, {0x4B00}},
      {"Right", {KeyDown(SDLK_RIGHT)}, {0x4D00}},
      {"ShiftUp", {KeyDown(SDLK_UP, KMOD_LSHIFT)}, {0x4800}},
      {"ShiftF1", {KeyDown(SDLK_F1, KMOD_LSHIFT)}, {0x5400}},
      {"CtrlF1", {KeyDown(SDLK_F1, KMOD_LCTRL)}, {}},
      {"AltLeft", {KeyDown(SDLK_LEFT, KMOD_LALT)}, {}},
      {"KeypadUpWithoutNumLock", {KeyDown(SDLK_KP_8)}, {0x4800}},
      {"KeypadDigitWithNumLock", {KeyDown(SDLK_KP_8, KMOD_NUM), Text("8")}, {0x0938}},
      {"ShiftAlone", {KeyDown(SDLK_LSHIFT, KMOD_LSHIFT)}, {}},
  };
  // The two arrays pair by index: F1 to F10 map to 0x3B00 through 0x4400, while F11 and F12 map to
  // 0x8500 and 0x8600.
  const SDL_Keycode functionKeys[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                      SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
  const KeyCode functionWords[] = {0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00, 0x4000,
                                   0x4100, 0x4200, 0x4300, 0x4400, 0x8500, 0x8600};
  for (int i = 0; i < 12; ++i) {
    cases.push_back({"F" + std::to_string(i + 1), {KeyDown(functionKeys[i])}, {functionWords[i]}});
  }
  return cases;
}

// Test names come from case names, so each name must be unique and a valid identifier.
std::string CaseName(const testing::TestParamInfo<KeyCase>& test) { return test.param.name; }

INSTANTIATE_TEST_SUITE_P(Typed, SdlKeysTest, testing::ValuesIn(TypedKeys()), CaseName);
INSTANTIATE_TEST_SUITE_P(Named, SdlKeysTest, testing::ValuesIn(NamedKeys()), CaseName);

TEST(SdlKeysRepeatTest, AHeldKeyRepeatsItsWord) {
  SDL_Event repeated = KeyDown(SDLK_DOWN);
  repeated.key.repeat = 1;
  // Events with repeat set still give the word each time.
  EXPECT_EQ(Words({KeyDown(SDLK_DOWN), repeated, repeated}), (std::vector<KeyCode>{0x5000, 0x5000, 0x5000}));
}

TEST(SdlKeysRepeatTest, OtherEventsGiveNothing) {
  SDL_Event keyUp = KeyDown(SDLK_F1);
  keyUp.type = SDL_KEYUP;
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  EXPECT_TRUE(Words({keyUp, editing}).empty());
}

}  // namespace
}  // namespace tavolen
