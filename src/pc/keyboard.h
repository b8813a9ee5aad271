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
  // A host descriptor that turns readable when a key comes, or -1.
  virtual int WaitDescriptor() const { return -1; }
};

// Thrown when a scripted run without a live keyboard has used every key and
// the program keeps waiting: the run is over.
struct KeyScriptEnded {};

// Thrown from a poll when the user ends the program from outside it: Ctrl-C,
// a terminating signal, the window closed. It unwinds to main, which takes
// the program's way out (the worksheet saves its block) and ends it.
struct QuitRequest {
  static constexpr int kWindowClosed = 0;
  int signal_number = kWindowClosed;  // the signal that asked, or kWindowClosed
};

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
  // Asked at every poll: a QuitRequest when the user wants out, else nothing.
  void SetQuitWatch(std::function<std::optional<QuitRequest>()> watch) {
    quit_watch_ = std::move(watch);
  }
  bool HasScript() const { return script_.has_value(); }
  // Keys typed ahead but not read, then the unread script, in script notation.
  std::string UnreadScript() const;

  // Moves due keys into the buffer. Called by the machine's poll; throws
  // QuitRequest when the quit watch says so.
  void Collect();
  // The descriptor the live source's keys come through while keys are taken
  // from it, or -1. Scripted keys come with the clock.
  int WaitDescriptor() const;
  // A scripted key is due and the buffer is empty: the next Collect takes it.
  bool ScriptKeyDue() const;
  // Puts a key into the buffer directly (tests, paste).
  void Push(KeyPress key) { buffer_.push_back(key); }

  // INT 16h function 1: is a key waiting? Throws KeyScriptEnded as above.
  bool KeyWaiting();
  // False once no key can ever arrive: nothing typed ahead, no live source,
  // and the script used up or none at all.
  bool KeysCanCome() const;
  // For a long job that one key stops (Esc): every key typed before it
  // begins (waiting, on the live source, or due in the script) is typed
  // ahead for the screen after it, and TakeIfWaiting passes over them.
  void MarkTypedAhead();
  // Takes this key if it was pressed since the mark, leaving the others in
  // their order, without reading ahead what is meant for the screen after.
  bool TakeIfWaiting(KeyPress key);
  // Drops the keys typed ahead, those in the buffer and those the live
  // source holds: after a refusal, keys typed for the refused step must not
  // run as commands. The script types one key at a time, so none of it is
  // ever ahead.
  void DropTypedAhead();
  // INT 16h function 0 without the wait: the next key, if any.
  std::optional<KeyPress> TakeKey();

 private:
  void Accept(KeyPress key);

  const Clock& clock_;
  std::optional<KeyScript> script_;
  KeySource* live_ = nullptr;
  std::function<std::optional<QuitRequest>()> quit_watch_;
  std::deque<KeyPress> buffer_;
  // How many keys at the front of the buffer were typed before the mark.
  size_t typed_ahead_ = 0;
  std::optional<int64_t> idle_since_;
  std::function<void()> screenshot_;
};

}  // namespace pc
