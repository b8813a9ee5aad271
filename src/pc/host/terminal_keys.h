#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "pc/key_codes.h"

namespace pc::host {

// One unit of terminal input as ncurses hands it over: a character (a
// Unicode code point) or one of its function key codes (KEY_...).
struct TerminalInput {
  enum class Kind { kChar, kKeyCode };
  Kind kind = Kind::kChar;
  int32_t value = 0;

  static constexpr TerminalInput Char(char32_t c) {
    return TerminalInput{Kind::kChar, static_cast<int32_t>(c)};
  }
  static constexpr TerminalInput KeyCode(int code) { return TerminalInput{Kind::kKeyCode, code}; }
};

// Turns terminal input into PC keys. A terminal sends Alt with a letter as
// Esc followed at once by the letter; Esc with nothing after it within the
// escape delay is Esc itself. Cursor and function key sequences that the
// terminal description did not cover (the common CSI and SS3 forms) are
// decoded here; any other sequence is dropped rather than typed.
class TerminalKeyDecoder {
 public:
  void Feed(TerminalInput input);
  // Nothing more arrived within the escape delay: a pending Esc is complete.
  void Idle();
  // The next decoded key, oldest first.
  std::optional<KeyPress> Take();

 private:
  enum class State { kGround, kEscape, kCsi, kSs3 };

  void Ground(TerminalInput input);
  void AfterEscape(TerminalInput input);
  void InCsi(TerminalInput input);
  void InSs3(TerminalInput input);
  void FinishCsi(char32_t final_byte);
  void Emit(KeyPress key) { out_.push_back(key); }

  State state_ = State::kGround;
  std::string csi_params_;
  bool csi_overlong_ = false;
  std::deque<KeyPress> out_;
};

}  // namespace pc::host
