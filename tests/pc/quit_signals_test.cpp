#include "pc/host/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignals, TheFirstSignalIsNotedTheSecondEndsTheProgram) {
  EXPECT_EXIT(
      {
        pc::host::QuitSignals signals;
        if (signals.Pending()) std::_Exit(10);
        raise(SIGHUP);
        std::optional<pc::QuitRequest> quit = signals.Pending();
        if (!quit || quit->signal_number != SIGHUP) std::_Exit(11);
        // Still noted as the first; this one is handed to the action before.
        raise(SIGTERM);
        std::_Exit(12);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

TEST(QuitSignals, EndByEndsAsTheSignalWould) {
  EXPECT_EXIT(
      {
        pc::host::QuitSignals signals;
        pc::host::QuitSignals::EndBy(SIGINT);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

TEST(QuitSignals, TheActionsBeforeComeBack) {
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  { pc::host::QuitSignals signals; }
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
