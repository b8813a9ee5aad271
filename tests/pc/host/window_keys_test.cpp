// SDL's keys and text as the PC keys the programs read.
#include "pc/host/window_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using pc::KeyPress;
using pc::host::WindowKey;
using pc::host::WindowText;
namespace key = pc::key;

struct KeyCase {
  SDL_Keycode sdl;
  uint16_t modifiers;
  std::optional<KeyPress> expected;
};

TEST(WindowKey, MapsTheKeysTheProgramsRead) {
  const KeyCase cases[] = {
      {SDLK_RETURN, KMOD_NONE, key::Char(key::kEnter)},
      {SDLK_KP_ENTER, KMOD_NUM, key::Char(key::kEnter)},
      {SDLK_ESCAPE, KMOD_NONE, key::Char(key::kEscape)},
      {SDLK_BACKSPACE, KMOD_NONE, key::Char(key::kBackspace)},
      {SDLK_TAB, KMOD_NONE, key::Char(key::kTab)},
      {SDLK_F1, KMOD_NONE, key::Extended(key::kF1)},
      {SDLK_F10, KMOD_NONE, key::Extended(key::kF10)},
      {SDLK_F11, KMOD_NONE, std::nullopt},
      {SDLK_F12, KMOD_NONE, key::Extended(key::kF12)},
      {SDLK_UP, KMOD_NONE, key::Extended(key::kUp)},
      {SDLK_DOWN, KMOD_SHIFT, key::Extended(key::kDown)},
      {SDLK_LEFT, KMOD_NONE, key::Extended(key::kLeft)},
      {SDLK_RIGHT, KMOD_NONE, key::Extended(key::kRight)},
      {SDLK_HOME, KMOD_NONE, key::Extended(key::kHome)},
      {SDLK_END, KMOD_NONE, key::Extended(key::kEnd)},
      {SDLK_PAGEUP, KMOD_NONE, key::Extended(key::kPgUp)},
      {SDLK_PAGEDOWN, KMOD_NONE, key::Extended(key::kPgDn)},
      {SDLK_INSERT, KMOD_NONE, key::Extended(key::kInsert)},
      {SDLK_DELETE, KMOD_NONE, key::Extended(key::kDelete)},
      // The keypad moves the cursor with Num Lock off; with it on, digits come as text.
      {SDLK_KP_8, KMOD_NONE, key::Extended(key::kUp)},
      {SDLK_KP_PERIOD, KMOD_NONE, key::Extended(key::kDelete)},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      {SDLK_q, KMOD_LALT, key::Extended(key::kAltQ)},
      {SDLK_x, KMOD_RALT, key::Extended(key::kAltX)},
      {SDLK_a, KMOD_LALT | KMOD_SHIFT, key::Extended(key::AltScan('A'))},
      {SDLK_c, KMOD_LCTRL, key::Char(3)},
      {SDLK_z, KMOD_RCTRL, key::Char(26)},
      // Plain and shifted letters, and AltGr's characters, are typed text.
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_a, KMOD_SHIFT, std::nullopt},
      {SDLK_q, KMOD_RALT | KMOD_MODE, std::nullopt},
      {SDLK_1, KMOD_NONE, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    std::optional<KeyPress> got = WindowKey(c.sdl, c.modifiers);
    EXPECT_EQ(got, c.expected) << SDL_GetKeyName(c.sdl) << " with modifiers " << c.modifiers;
  }
}

TEST(WindowText, TypedTextBecomesCodePage437) {
  EXPECT_EQ(WindowText("aZ 9?"),
            (std::vector<KeyPress>{key::Char('a'), key::Char('Z'), key::Char(' '), key::Char('9'),
                                   key::Char('?')}));
  // é and ° are in the code page, € is not, a broken sequence is nothing.
  EXPECT_EQ(WindowText("\xC3\xA9\xC2\xB0\xE2\x82\xAC\xC3"),
            (std::vector<KeyPress>{key::Char(0x82), key::Char(0xF8)}));
}

}  // namespace
