#include "pc/host/quit_signals.h"

#include <atomic>
#include <cstdlib>

namespace pc::host {

namespace {

// What a signal handler needs, in the only place it can find it: the signal
// that came first, and the actions to hand a second one to.
std::atomic<int> pending_signal{0};
std::array<struct sigaction, QuitSignals::kSignals.size()> handed_on{};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteSignal(int signal_number) {
  int none = 0;
  if (pending_signal.compare_exchange_strong(none, signal_number)) return;
  // The program has not got out since the first one: the earlier action
  // (restore the terminal, end) takes it, once this handler returns and the
  // signal is no longer blocked.
  for (size_t i = 0; i < QuitSignals::kSignals.size(); ++i)
    if (QuitSignals::kSignals[i] == signal_number) sigaction(signal_number, &handed_on[i], nullptr);
  raise(signal_number);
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
    handed_on[i] = previous_[i];
    bool ignored = !(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN;
    installed_[i] = !ignored;
    if (installed_[i]) sigaction(kSignals[i], &action, nullptr);
  }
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
