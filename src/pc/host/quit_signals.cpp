#include "pc/host/quit_signals.h"

#include <atomic>
#include <cstdlib>

namespace pc::host {

namespace {

// What a signal handler needs, in the only place it can find it: the signal
// that came first.
std::atomic<int> pending_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Only the first counts. Closing a terminal sends two SIGHUPs (the kernel's
// and the shell's); a later signal must not cut short the way out the
// first one started, which saves the block.
void NoteSignal(int signal_number) {
  int none = 0;
  pending_signal.compare_exchange_strong(none, signal_number);
}

sigset_t QuitSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : QuitSignals::kSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

QuitSignals::QuitSignals() {
  pending_signal.store(0);
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);
  for (size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
    bool ignored = !(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN;
    installed_[i] = !ignored;
    if (installed_[i]) sigaction(kSignals[i], &action, nullptr);
  }
  // A program started by a hand-off finds the signals blocked, and perhaps
  // one pending that came during it: noted now, met at the first poll.
  sigset_t set = QuitSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i)
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
}

std::optional<QuitRequest> QuitSignals::Pending() const {
  int s = pending_signal.load();
  if (s == 0) return std::nullopt;
  return QuitRequest{s};
}

void QuitSignals::Hold() {
  sigset_t set = QuitSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void QuitSignals::HoldForHandOff() const {
  Hold();
  // Raised again while blocked, it stays pending through execv.
  if (int s = pending_signal.load()) raise(s);
}

void QuitSignals::Release() {
  sigset_t set = QuitSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void QuitSignals::EndBy(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal_number);
  std::_Exit(128 + signal_number);
}

}  // namespace pc::host
