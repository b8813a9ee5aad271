#pragma once
#include <cstdint>

namespace pc {

// A key as the BIOS keyboard buffer holds it: the character, or 0 and the
// scan code for cursor, function and Alt keys.
struct KeyPress {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const KeyPress&) const = default;
};

namespace key {
constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kTab = 9;

// Scan codes of the extended keys.
constexpr uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr uint8_t kF10 = 68;
// F11 and F12 came later, outside the F1..F10 run.
constexpr uint8_t kF12 = 134;
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kRight = 77;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;
constexpr uint8_t kPgDn = 81;
constexpr uint8_t kInsert = 82;
constexpr uint8_t kDelete = 83;

// Alt-letter scan codes follow the keyboard rows, not the alphabet.
constexpr uint8_t kAltQ = 16;
constexpr uint8_t kAltX = 45;

// The scan code of Alt with a letter, 0 for anything else.
constexpr uint8_t AltScan(char letter) {
  constexpr uint8_t kByLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
  if (letter < 'A' || letter > 'Z') return 0;
  return kByLetter[letter - 'A'];
}

constexpr KeyPress Char(uint8_t c) { return KeyPress{c, 0}; }
constexpr KeyPress Extended(uint8_t scan) { return KeyPress{0, scan}; }

}  // namespace key
}  // namespace pc
