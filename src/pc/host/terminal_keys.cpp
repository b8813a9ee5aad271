#include "pc/host/terminal_keys.h"

#include <curses.h>

#include <array>
#include <utility>

#include "pc/host/cp437.h"

namespace pc::host {

namespace {

constexpr char32_t kEsc = 0x1B;
constexpr char32_t kDel = 0x7F;
constexpr char32_t kCsiIntroducer = '[';
constexpr char32_t kSs3Introducer = 'O';
// A longer parameter string belongs to no key; it is read to its end and dropped.
constexpr size_t kMaxCsiParams = 16;

// ncurses key codes and the PC scan codes they stand for.
constexpr std::array<std::pair<int, uint8_t>, 16> kKeyCodes = {{
    {KEY_UP, key::kUp},
    {KEY_DOWN, key::kDown},
    {KEY_LEFT, key::kLeft},
    {KEY_RIGHT, key::kRight},
    {KEY_PPAGE, key::kPgUp},
    {KEY_NPAGE, key::kPgDn},
    {KEY_HOME, key::kHome},
    {KEY_END, key::kEnd},
    {KEY_IC, key::kInsert},
    {KEY_DC, key::kDelete},
    // The keypad's corners, and the names some terminals give Home and End.
    {KEY_A1, key::kHome},
    {KEY_A3, key::kPgUp},
    {KEY_C1, key::kEnd},
    {KEY_C3, key::kPgDn},
    {KEY_FIND, key::kHome},
    {KEY_SELECT, key::kEnd},
}};

// The final byte of "ESC [ A" style sequences, and of their SS3 forms.
std::optional<uint8_t> CursorFinal(char32_t c) {
  switch (c) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    default:
      return std::nullopt;
  }
}

// "ESC [ n ~": the VT220 editing keys and function keys.
std::optional<uint8_t> TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kInsert;
    case 3:
      return key::kDelete;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPgUp;
    case 6:
      return key::kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<uint8_t>(key::kF1 + n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<uint8_t>(key::kF1 + 5 + n - 17);
    case 24:
      return key::kF12;
    default:
      return std::nullopt;
  }
}

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void TerminalKeyDecoder::Feed(TerminalInput input) {
  switch (state_) {
    case State::kGround:
      Ground(input);
      break;
    case State::kEscape:
      AfterEscape(input);
      break;
    case State::kCsi:
      InCsi(input);
      break;
    case State::kSs3:
      InSs3(input);
      break;
  }
}

void TerminalKeyDecoder::Idle() {
  if (state_ == State::kEscape) Emit(key::Char(key::kEscape));
  // Esc then O with nothing after it was Alt-O, not a cut-short sequence.
  if (state_ == State::kSs3) Emit(key::Extended(key::AltScan('O')));
  state_ = State::kGround;
}

std::optional<KeyPress> TerminalKeyDecoder::Take() {
  if (out_.empty()) return std::nullopt;
  KeyPress k = out_.front();
  out_.pop_front();
  return k;
}

void TerminalKeyDecoder::Ground(TerminalInput input) {
  if (input.kind == TerminalInput::Kind::kKeyCode) {
    int code = input.value;
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
      Emit(key::Extended(static_cast<uint8_t>(key::kF1 + code - KEY_F(1))));
    } else if (code == KEY_F(12)) {
      Emit(key::Extended(key::kF12));
    } else if (code == KEY_ENTER) {
      Emit(key::Char(key::kEnter));
    } else if (code == KEY_BACKSPACE) {
      Emit(key::Char(key::kBackspace));
    } else {
      for (const auto& [curses_code, scan] : kKeyCodes)
        if (curses_code == code) Emit(key::Extended(scan));
    }
    return;
  }
  char32_t c = static_cast<char32_t>(input.value);
  if (c == kEsc) {
    state_ = State::kEscape;
  } else if (c == '\n' || c == '\r') {
    Emit(key::Char(key::kEnter));
  } else if (c == kDel || c == key::kBackspace) {
    Emit(key::Char(key::kBackspace));
  } else if (c == 0) {
    // Ctrl-Space and the like: no PC key.
  } else if (c < 0x80) {
    Emit(key::Char(static_cast<uint8_t>(c)));
  } else {
    uint8_t b = UnicodeToCp437(c);
    if (b != '?') Emit(key::Char(b));
  }
}

void TerminalKeyDecoder::AfterEscape(TerminalInput input) {
  state_ = State::kGround;
  if (input.kind == TerminalInput::Kind::kChar) {
    char32_t c = static_cast<char32_t>(input.value);
    if (c == kCsiIntroducer) {
      state_ = State::kCsi;
      csi_params_.clear();
      csi_overlong_ = false;
      return;
    }
    if (c == kSs3Introducer) {
      state_ = State::kSs3;
      return;
    }
    if (IsLetter(c)) {
      Emit(key::Extended(key::AltScan(static_cast<char>(c))));
      return;
    }
  }
  // Esc, then some other key typed quickly: both count.
  Emit(key::Char(key::kEscape));
  Ground(input);
}

void TerminalKeyDecoder::InCsi(TerminalInput input) {
  char32_t c = static_cast<char32_t>(input.value);
  if (input.kind == TerminalInput::Kind::kKeyCode || c < 0x20 || c > 0x7E) {
    // Not part of a sequence: the sequence was cut short; drop it.
    state_ = State::kGround;
    Ground(input);
    return;
  }
  if (c < 0x40) {  // parameter and intermediate bytes
    if (csi_params_.size() < kMaxCsiParams)
      csi_params_ += static_cast<char>(c);
    else
      csi_overlong_ = true;
    return;
  }
  state_ = State::kGround;
  if (!csi_overlong_) FinishCsi(c);
}

void TerminalKeyDecoder::FinishCsi(char32_t final_byte) {
  // Modified keys ("1;5A") have no plain PC equivalent here and are dropped.
  if (final_byte == '~') {
    int n = 0;
    for (char d : csi_params_) {
      if (d < '0' || d > '9') return;
      n = n * 10 + (d - '0');
    }
    if (std::optional<uint8_t> scan = TildeKey(n)) Emit(key::Extended(*scan));
    return;
  }
  if (!csi_params_.empty() && csi_params_ != "1") return;
  if (std::optional<uint8_t> scan = CursorFinal(final_byte)) Emit(key::Extended(*scan));
}

void TerminalKeyDecoder::InSs3(TerminalInput input) {
  state_ = State::kGround;
  if (input.kind == TerminalInput::Kind::kChar) {
    char32_t c = static_cast<char32_t>(input.value);
    if (c >= 'P' && c <= 'S') {
      Emit(key::Extended(static_cast<uint8_t>(key::kF1 + (c - 'P'))));
      return;
    }
    if (c == 'M') {  // keypad Enter
      Emit(key::Char(key::kEnter));
      return;
    }
    if (std::optional<uint8_t> scan = CursorFinal(c)) {
      Emit(key::Extended(*scan));
      return;
    }
  }
  Emit(key::Extended(key::AltScan('O')));
  Ground(input);
}

}  // namespace pc::host
