// SDL's keyboard events as BIOS keystroke words.
//
// Keys that type a character (letters, digits, punctuation, Space) come
// from SDL's text input, so that a typed name gets the player's own layout
// and accents; their key-down events give nothing, or the character would
// arrive twice. The word of a typed character is the one a US keyboard
// gives for it, so Space and letters bound as game keys keep their usual
// words. Characters outside code page 437 are dropped; those of its upper
// half arrive as on the real machine when typed with Alt and the keypad:
// scan code 0 and the character's code.
//
// The other keys (F1..F12, cursor block, Esc, Enter, Backspace, Tab) come
// from their key-down events, with Shift where the BIOS tells it apart;
// held with Ctrl, Alt or the system key they give nothing, as the game has
// no use for such combinations.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/keyboard.h"

namespace tavolen {

// The keystrokes of one event (a text event may carry several characters;
// a held key repeats as SDL repeats its events).
std::vector<KeyCode> KeyCodesOfEvent(const SDL_Event& event);

}  // namespace tavolen
