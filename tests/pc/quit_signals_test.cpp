#include "pc/host/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignals, OnlyTheFirstSignalCountsLaterOnesDoNotEndTheProgram) {
  EXPECT_EXIT(
      {
        pc::host::QuitSignals signals;
        if (signals.Pending()) std::_Exit(10);
        raise(SIGHUP);
        raise(SIGHUP);
        raise(SIGTERM);
        raise(SIGINT);
        std::optional<pc::QuitRequest> quit = signals.Pending();
        std::_Exit(quit && quit->signal_number == SIGHUP ? 12 : 11);
      },
      ::testing::ExitedWithCode(12), "");
}

TEST(QuitSignals, ASignalHeldOverAHandOffIsMetByTheNextInstall) {
  EXPECT_EXIT(
      {
        {
          pc::host::QuitSignals signals;
          raise(SIGTERM);
          signals.HoldForHandOff();
        }
        // As after execv: the signal blocked and pending, the handler gone.
        pc::host::QuitSignals next;
        std::optional<pc::QuitRequest> quit = next.Pending();
        std::_Exit(quit && quit->signal_number == SIGTERM ? 12 : 11);
      },
      ::testing::ExitedWithCode(12), "");
}

TEST(QuitSignals, HeldSignalsWaitAndEndByEndsByTheFirst) {
  EXPECT_EXIT(
      {
        pc::host::QuitSignals signals;
        raise(SIGHUP);
        pc::host::QuitSignals::Hold();
        raise(SIGTERM);  // pending, and stays so
        pc::host::QuitSignals::EndBy(SIGHUP);
      },
      ::testing::KilledBySignal(SIGHUP), "");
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
