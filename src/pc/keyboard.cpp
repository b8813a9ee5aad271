#include "pc/keyboard.h"

namespace pc {

void Keyboard::Collect() {
  if (quit_watch_)
    if (std::optional<QuitRequest> quit = quit_watch_()) throw *quit;
  if (script_ && !script_->Exhausted()) {
    // One scripted key at a time, as a typist would: nothing is typed ahead
    // that a chained program would then miss.
    if (buffer_.empty())
      if (std::optional<KeyPress> k = script_->Next(clock_.Ticks())) Accept(*k);
    return;
  }
  if (live_)
    while (std::optional<KeyPress> k = live_->PollKey()) Accept(*k);
}

void Keyboard::Accept(KeyPress key) {
  if (key != kScreenshotKey) {
    buffer_.push_back(key);
  } else if (screenshot_) {
    screenshot_();
  }
}

bool Keyboard::ScriptKeyDue() const {
  return buffer_.empty() && script_ && script_->KeyDue(clock_.Ticks());
}

int Keyboard::WaitDescriptor() const {
  if (!live_ || (script_ && !script_->Exhausted())) return -1;
  return live_->WaitDescriptor();
}

bool Keyboard::KeyWaiting() {
  if (!buffer_.empty()) {
    idle_since_.reset();
    return true;
  }
  bool script_done = !script_ || script_->Exhausted();
  if (script_ && script_done && !live_) {
    if (!idle_since_) idle_since_ = clock_.Ticks();
    if (clock_.Ticks() - *idle_since_ > kScriptEndGraceTicks) throw KeyScriptEnded{};
  }
  return false;
}

bool Keyboard::KeysCanCome() const {
  return !buffer_.empty() || live_ != nullptr || (script_ && !script_->Exhausted());
}

void Keyboard::MarkTypedAhead() {
  if (script_)
    while (std::optional<KeyPress> k = script_->Next(clock_.Ticks())) Accept(*k);
  if (live_ && (!script_ || script_->Exhausted()))
    while (std::optional<KeyPress> k = live_->PollKey()) Accept(*k);
  typed_ahead_ = buffer_.size();
}

bool Keyboard::TakeIfWaiting(KeyPress key) {
  for (auto it = buffer_.begin() + static_cast<long>(typed_ahead_); it != buffer_.end(); ++it)
    if (*it == key) {
      buffer_.erase(it);
      return true;
    }
  return false;
}

void Keyboard::DropTypedAhead() {
  buffer_.clear();
  if (live_ && (!script_ || script_->Exhausted()))
    while (std::optional<KeyPress> k = live_->PollKey())
      if (*k == kScreenshotKey) Accept(*k);
}

std::optional<KeyPress> Keyboard::TakeKey() {
  if (!KeyWaiting()) return std::nullopt;
  KeyPress k = buffer_.front();
  buffer_.pop_front();
  if (typed_ahead_ > 0) --typed_ahead_;
  return k;
}

}  // namespace pc

namespace pc {

std::string Keyboard::UnreadScript() const {
  std::string out;
  for (const KeyPress& k : buffer_) out += KeyNotation(k);
  if (script_) out += script_->Remaining();
  return out;
}

}  // namespace pc
