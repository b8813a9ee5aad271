#include "pc/key_script.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace pc {

namespace {

struct NamedKey {
  std::string_view name;
  KeyPress key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"Enter", key::Char(key::kEnter)},    NamedKey{"Esc", key::Char(key::kEscape)},
    NamedKey{"Bksp", key::Char(key::kBackspace)}, NamedKey{"Tab", key::Char(key::kTab)},
    NamedKey{"Up", key::Extended(key::kUp)},      NamedKey{"Down", key::Extended(key::kDown)},
    NamedKey{"Left", key::Extended(key::kLeft)},  NamedKey{"Right", key::Extended(key::kRight)},
    NamedKey{"PgUp", key::Extended(key::kPgUp)},  NamedKey{"PgDn", key::Extended(key::kPgDn)},
    NamedKey{"Home", key::Extended(key::kHome)},  NamedKey{"End", key::Extended(key::kEnd)},
    NamedKey{"Ins", key::Extended(key::kInsert)}, NamedKey{"Del", key::Extended(key::kDelete)},
    NamedKey{"F12", key::Extended(key::kF12)},
};

std::optional<KeyPress> KeyByName(std::string_view name) {
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.key;
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {  // F1..F10
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 10) return key::Extended(static_cast<uint8_t>(key::kF1 + n - 1));
  }
  if (name.size() == 4 && name.substr(0, 3) == "Alt") {
    uint8_t scan = key::AltScan(name[3]);
    if (scan != 0) return key::Extended(scan);
  }
  return std::nullopt;
}

}  // namespace

std::string KeyNotation(KeyPress key) {
  for (const NamedKey& k : kNamedKeys)
    if (k.key == key) return "{" + std::string(k.name) + "}";
  if (key.ascii == '{') return "{{";
  if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
  if (key.scan >= key::kF1 && key.scan <= key::kF10)
    return "{F" + std::to_string(key.scan - key::kF1 + 1) + "}";
  for (char c = 'A'; c <= 'Z'; ++c)
    if (key::AltScan(c) == key.scan) return std::string("{Alt") + c + "}";
  return "";
}

KeyScript::KeyScript(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c != '{') {
      items_.push_back(Item{std::string(1, c), key::Char(static_cast<uint8_t>(c))});
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      items_.push_back(Item{"{{", key::Char('{')});
      i += 2;
      continue;
    }
    size_t close = text.find('}', i);
    if (close == std::string_view::npos)
      throw std::invalid_argument("key script: '{' without '}' at position " +
                                  std::to_string(i + 1));
    std::string_view name = text.substr(i + 1, close - i - 1);
    std::string written(text.substr(i, close - i + 1));
    if (name.substr(0, 5) == "Wait ") {
      const std::string at = " at position " + std::to_string(i + 1);
      int64_t ticks = 0;
      std::string_view digits = name.substr(5);
      if (digits.empty()) throw std::invalid_argument("key script: {Wait N} needs a number" + at);
      for (char d : digits) {
        if (d < '0' || d > '9')
          throw std::invalid_argument("key script: bad tick count in " + written + at);
        ticks = ticks * 10 + (d - '0');
        if (ticks > KeyScript::kMaxWaitTicks)
          throw std::invalid_argument("key script: tick count in " + written + at + " is above " +
                                      std::to_string(KeyScript::kMaxWaitTicks));
      }
      items_.push_back(Item{written, {}, ticks});
    } else if (std::optional<KeyPress> k = KeyByName(name)) {
      items_.push_back(Item{written, *k});
    } else {
      throw std::invalid_argument("key script: unknown key " + written);
    }
    i = close + 1;
  }
}

std::optional<KeyPress> KeyScript::Next(int64_t now_ticks) {
  while (!Exhausted()) {
    const Item& item = items_[next_];
    if (item.wait_ticks < 0) {
      ++next_;
      return item.key;
    }
    if (!wait_until_)
      wait_until_ = now_ticks > std::numeric_limits<int64_t>::max() - item.wait_ticks
                        ? std::numeric_limits<int64_t>::max()
                        : now_ticks + item.wait_ticks;
    if (now_ticks < *wait_until_) return std::nullopt;
    wait_until_.reset();
    ++next_;
  }
  return std::nullopt;
}

bool KeyScript::KeyDue(int64_t now_ticks) const {
  for (size_t i = next_; i < items_.size(); ++i) {
    if (items_[i].wait_ticks < 0) return true;
    // A wait not yet begun, or still running.
    if (i != next_ || !wait_until_ || now_ticks < *wait_until_) return false;
  }
  return false;
}

std::string KeyScript::Remaining() const {
  std::string out;
  for (size_t i = next_; i < items_.size(); ++i) out += items_[i].text;
  return out;
}

}  // namespace pc
