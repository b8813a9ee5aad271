#pragma once
#include <signal.h>

#include <array>
#include <optional>

#include "pc/keyboard.h"

namespace pc::host {

// Turns SIGINT, SIGTERM and SIGHUP (and Ctrl-C, which the terminal raises as
// SIGINT) into a QuitRequest that the program meets at its next poll, so
// that it leaves the way it always does: the worksheet saves its block on
// the way out. A second such signal before the program got out ends it at
// once through the actions in force before (the terminal's restore).
//
// Install once the display has taken the terminal; only one may exist at a
// time. A signal that was ignored at the start stays ignored.
class QuitSignals {
 public:
  QuitSignals();
  // Puts the actions back that were in force before.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The request of the first signal that came, if any.
  std::optional<QuitRequest> Pending() const;

  // Ends the process as the signal would have, with its default action.
  [[noreturn]] static void EndBy(int signal_number);

  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

 private:
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
};

}  // namespace pc::host
