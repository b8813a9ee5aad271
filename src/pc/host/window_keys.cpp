#include "pc/host/window_keys.h"

#include <array>
#include <utility>

#include "pc/host/cp437.h"

namespace pc::host {

namespace {

constexpr uint8_t kCtrlA = 1;

constexpr std::array<std::pair<SDL_Keycode, uint8_t>, 10> kCursorBlock = {{
    {SDLK_UP, key::kUp},
    {SDLK_DOWN, key::kDown},
    {SDLK_LEFT, key::kLeft},
    {SDLK_RIGHT, key::kRight},
    {SDLK_HOME, key::kHome},
    {SDLK_END, key::kEnd},
    {SDLK_PAGEUP, key::kPgUp},
    {SDLK_PAGEDOWN, key::kPgDn},
    {SDLK_INSERT, key::kInsert},
    {SDLK_DELETE, key::kDelete},
}};

// The keypad's keys with Num Lock off, as on the PC.
constexpr std::array<std::pair<SDL_Keycode, uint8_t>, 10> kKeypad = {{
    {SDLK_KP_8, key::kUp},
    {SDLK_KP_2, key::kDown},
    {SDLK_KP_4, key::kLeft},
    {SDLK_KP_6, key::kRight},
    {SDLK_KP_7, key::kHome},
    {SDLK_KP_1, key::kEnd},
    {SDLK_KP_9, key::kPgUp},
    {SDLK_KP_3, key::kPgDn},
    {SDLK_KP_0, key::kInsert},
    {SDLK_KP_PERIOD, key::kDelete},
}};

// One code point from the front of s; U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view& s) {
  auto lead = static_cast<uint8_t>(s[0]);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || static_cast<size_t>(length) > s.size()) {
    s.remove_prefix(1);
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    auto next = static_cast<uint8_t>(s[static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      s.remove_prefix(1);
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  s.remove_prefix(static_cast<size_t>(length));
  return c;
}

}  // namespace

std::optional<KeyPress> WindowKey(SDL_Keycode key, uint16_t modifiers) {
  bool alt = (modifiers & KMOD_ALT) && !(modifiers & KMOD_MODE);
  bool ctrl = (modifiers & KMOD_CTRL) != 0;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::Char(key::kEnter);
    case SDLK_ESCAPE:
      return key::Char(key::kEscape);
    case SDLK_BACKSPACE:
      return key::Char(key::kBackspace);
    case SDLK_TAB:
      return key::Char(key::kTab);
    case SDLK_F12:
      return key::Extended(key::kF12);
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10)
    return key::Extended(static_cast<uint8_t>(key::kF1 + (key - SDLK_F1)));
  for (const auto& [sdl, scan] : kCursorBlock)
    if (sdl == key) return key::Extended(scan);
  if (!(modifiers & KMOD_NUM))
    for (const auto& [sdl, scan] : kKeypad)
      if (sdl == key) return key::Extended(scan);
  if (key >= SDLK_a && key <= SDLK_z) {
    char letter = static_cast<char>('a' + (key - SDLK_a));
    if (alt) return key::Extended(key::AltScan(letter));
    if (ctrl) return key::Char(static_cast<uint8_t>(kCtrlA + (key - SDLK_a)));
  }
  return std::nullopt;
}

std::vector<KeyPress> WindowText(std::string_view utf8) {
  std::vector<KeyPress> keys;
  while (!utf8.empty()) {
    char32_t c = NextCodePoint(utf8);
    if (c < 0x20 || c == 0x7F) continue;
    uint8_t byte = c < 0x80 ? static_cast<uint8_t>(c) : UnicodeToCp437(c);
    if (byte == '?' && c != U'?') continue;
    keys.push_back(key::Char(byte));
  }
  return keys;
}

}  // namespace pc::host
