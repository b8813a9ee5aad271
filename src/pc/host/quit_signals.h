#pragma once
#include <signal.h>

#include <array>
#include <optional>

#include "pc/keyboard.h"

namespace pc::host {

// Turns SIGINT, SIGTERM and SIGHUP (and Ctrl-C, which the terminal raises as
// SIGINT) into a QuitRequest that the program meets at its next poll, so
// that it leaves the way it always does: the worksheet saves its block on
// the way out. Only the first counts: later ones (a closed terminal sends
// two SIGHUPs) never cut the way out short, which ends by the first.
//
// Install once the display has taken the terminal; only one may exist at a
// time. A signal that was ignored at the start stays ignored. Installing
// unblocks the quit signals, so a program started by a hand-off (see
// HoldForHandOff) meets one that came during it.
class QuitSignals {
 public:
  QuitSignals();
  // Puts the actions back that were in force before.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The request of the first signal that came, if any.
  std::optional<QuitRequest> Pending() const;

  // The way out has begun: from here to the end no quit signal is taken,
  // not even by the terminal's restore once the display is gone.
  static void Hold();
  // Before handing off to the next program with execv: the quit signals
  // blocked, and the one noted, if any, pending again so that the next
  // program meets it. Signal mask and pending signals survive execv.
  void HoldForHandOff() const;
  // After a hand-off that did not happen.
  static void Release();

  // Ends the process as the signal would have, with its default action.
  [[noreturn]] static void EndBy(int signal_number);

  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

 private:
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
};

}  // namespace pc::host
