#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/key_codes.h"

namespace pc {

// How a key is written in a script.
std::string KeyNotation(KeyPress key);

// A scripted keyboard: "J{Enter}{F2}{AltQ}". Plain characters stand for
// themselves, {Name} names a key, "{{" is a brace, and {Wait N} holds the
// next key back for N clock ticks.
class KeyScript {
 public:
  // The longest {Wait N}: about three and a half years of ticks.
  static constexpr int64_t kMaxWaitTicks = 0x7FFFFFFF;

  // Throws std::invalid_argument with a readable message for a bad script.
  explicit KeyScript(std::string_view text);

  // The next key if one is due at this tick count.
  std::optional<KeyPress> Next(int64_t now_ticks);
  bool Exhausted() const { return next_ == items_.size(); }
  // Next would give a key at this tick count.
  bool KeyDue(int64_t now_ticks) const;
  // The unread part, in the same notation, for the next program of a chain.
  std::string Remaining() const;

 private:
  struct Item {
    std::string text;  // as written, for Remaining()
    KeyPress key;
    int64_t wait_ticks = -1;  // >= 0 for a wait
  };
  std::vector<Item> items_;
  size_t next_ = 0;
  std::optional<int64_t> wait_until_;
};

}  // namespace pc
