#pragma once
#include <cstdint>
#include <deque>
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
  // A host descriptor that turns readable when a key comes, or -1.
  virtual int WaitDescriptor() const { return -1; }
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

  explicit Keyboard(const Clock& clock) : clock_(clock) {}

  void SetScript(std::optional<KeyScript> script) { script_ = std::move(script); }
  void SetLiveSource(KeySource* source) { live_ = source; }
  bool HasScript() const { return script_.has_value(); }
  // Keys typed ahead but not read, then the unread script, in script notation.
  std::string UnreadScript() const;

  // Moves due keys into the buffer. Called by the machine's poll.
  void Collect();
  // The descriptor the live source's keys come through while keys are taken
  // from it, or -1. Scripted keys come with the clock.
  int WaitDescriptor() const;
  // Puts a key into the buffer directly (tests, paste).
  void Push(KeyPress key) { buffer_.push_back(key); }

  // INT 16h function 1: is a key waiting? Throws KeyScriptEnded as above.
  bool KeyWaiting();
  // INT 16h function 0 without the wait: the next key, if any.
  std::optional<KeyPress> TakeKey();

 private:
  const Clock& clock_;
  std::optional<KeyScript> script_;
  KeySource* live_ = nullptr;
  std::deque<KeyPress> buffer_;
  std::optional<int64_t> idle_since_;
};

}  // namespace pc
