#include "pc/host/terminal_restore.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace pc::host {

namespace {

// A signal handler has no other way to find what to restore than a static:
// this one pointer, set while a terminal is in full-screen mode. Atomic so
// that the handler always reads a whole pointer.
std::atomic<const TerminalRestore*> armed_restore{nullptr};
static_assert(std::atomic<const TerminalRestore*>::is_always_lock_free);

// The first four signals end the program; the rest are crashes.
constexpr size_t kTerminatingSignals = 4;

void RestoreAndReraise(int signal_number) {
  int saved_errno = errno;
  if (const TerminalRestore* restore = armed_restore.load()) restore->RestoreNow();
  errno = saved_errno;
  // SA_RESETHAND has put the default action back; the signal stays blocked
  // until this handler returns and then ends the program with the right status.
  raise(signal_number);
}

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<size_t>(n);
  }
}

}  // namespace

bool TerminalRestore::Capture(int in_fd, int out_fd) {
  if (tcgetattr(in_fd, &saved_) != 0) return false;
  in_fd_ = in_fd;
  out_fd_ = out_fd;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &previous_[i]);
  captured_ = true;
  return true;
}

void TerminalRestore::SetLeaveSequence(std::string_view sequence) {
  leave_length_ = 0;
  for (size_t i = 0; i < sequence.size() && leave_length_ < kMaxLeave; ++i) {
    // Padding ("$<5>") is for tputs to turn into a delay, not for the terminal.
    if (sequence[i] == '$' && i + 1 < sequence.size() && sequence[i + 1] == '<') {
      size_t close = sequence.find('>', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    leave_[leave_length_++] = sequence[i];
  }
}

void TerminalRestore::Arm() {
  if (!captured_ || armed_) return;
  armed_restore.store(this);
  struct sigaction action {};
  action.sa_handler = RestoreAndReraise;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);
  for (size_t i = 0; i < kSignals.size(); ++i) {
    bool was_ignored = !(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN;
    installed_[i] = !(i < kTerminatingSignals && was_ignored);
    if (installed_[i]) sigaction(kSignals[i], &action, nullptr);
  }
  armed_ = true;
}

void TerminalRestore::Disarm() {
  if (!armed_) return;
  for (size_t i = 0; i < kSignals.size(); ++i)
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
  const TerminalRestore* self = this;
  armed_restore.compare_exchange_strong(self, nullptr);
  armed_ = false;
}

void TerminalRestore::RestoreNow() const {
  if (!captured_) return;
  WriteAll(out_fd_, leave_.data(), leave_length_);
  tcsetattr(in_fd_, TCSANOW, &saved_);
}

}  // namespace pc::host
