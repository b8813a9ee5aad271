#pragma once
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/key_codes.h"

namespace pc::host {

// A key pressed in the window, by its SDL key and modifiers, as the PC key:
// Enter, Esc, Backspace, Tab, F1..F10 and F12, the cursor block (and the
// keypad's with Num Lock off), Ins, Del, Alt and Ctrl with a letter. Nothing
// for keys that have no PC code and for keys that type a character, which
// arrive as text (so that the user's keyboard layout applies).
std::optional<KeyPress> WindowKey(SDL_Keycode key, uint16_t modifiers);

// Text typed in the window (UTF-8), as code page 437 characters; characters
// the code page lacks are dropped.
std::vector<KeyPress> WindowText(std::string_view utf8);

}  // namespace pc::host
