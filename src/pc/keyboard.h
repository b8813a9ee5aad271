#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "pc/clock.h"
#include "pc/key_codes.h"
#include "pc/key_script.h"

namespace pc {

// Where live keys come from: the terminal or the window.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::optional<KeyPress> PollKey() = 0;
};

// Thrown when a scripted run without a live keyboard has used every key and
// the program keeps waiting: the run is over.
struct KeyScriptEnded {};

// The BIOS keyboard: a buffer filled from the key script first, then from the
// live source.
class Keyboard {
 public:
  // How long a program without a live keyboard may poll after the script ran
  // out before the run ends. Longer than the longest pause of any screen.
  static constexpr int64_t kScriptEndGraceTicks = 15 * 18;

  // Saves a picture of the screen instead of reaching the program: a key
  // that no program of the time could read.
  static constexpr KeyPress kScreenshotKey = key::Extended(key::kF12);

  explicit Keyboard(const Clock& clock) : clock_(clock) {}

  void SetScript(std::optional<KeyScript> script) { script_ = std::move(script); }
  void SetLiveSource(KeySource* source) { live_ = source; }
  // Told when the screenshot key is pressed, live or in the script.
  void OnScreenshotKey(std::function<void()> listener) { screenshot_ = std::move(listener); }
  bool HasScript() const { return script_.has_value(); }
  // Keys typed ahead but not read, then the unread script, in script notation.
  std::string UnreadScript() const;

  // Moves due keys into the buffer. Called by the machine's poll.
  void Collect();
  // Puts a key into the buffer directly (tests, paste).
  void Push(KeyPress key) { buffer_.push_back(key); }

  // INT 16h function 1: is a key waiting? Throws KeyScriptEnded as above.
  bool KeyWaiting();
  // INT 16h function 0 without the wait: the next key, if any.
  std::optional<KeyPress> TakeKey();

 private:
  void Accept(KeyPress key);

  const Clock& clock_;
  std::optional<KeyScript> script_;
  KeySource* live_ = nullptr;
  std::deque<KeyPress> buffer_;
  std::optional<int64_t> idle_since_;
  std::function<void()> screenshot_;
};

}  // namespace pc
