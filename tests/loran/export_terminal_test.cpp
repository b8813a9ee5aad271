// The export as a pilot types it in a terminal against the receiver
// simulator: keys typed ahead in one burst are kept for the screen after the
// export, an Esc pressed while it sends stops it, and the programming
// screen comes back at once with what the export came to.
#include <gtest/gtest.h>

#include <fstream>

#include "../pc/host/tmux_session.h"
#include "common/worksheet_block.h"
#include "support/run_program.h"
#include "support/simulator_process.h"
#include "support/test_machine.h"

namespace {

using test::ShellQuote;
using test::TmuxSession;
using testing_support::TempDir;

class ExportInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    common::WorksheetState ws;
    ws.WorksheetMark = "VX";
    ws.RouteCount = 2;
    ws.RouteText[1] = {"", "KSEA", "47 26.98", "122 18.56"};
    ws.RouteText[2] = {"", "KPDX", "45 35.32", "122 35.81"};
    ws.RouteNavaid[1] = 2001;
    ws.RouteNavaid[2] = 2002;
    dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(ws));
    dir_.Write("vx.ini", "");  // a planning folder: the block above is the one in use
  }
  // vxazl in a pane of its own with COM1 on the simulator.
  void Start(const std::string& name, const std::string& com1) {
    std::string script = "cd " + ShellQuote(dir_.Str()) + "; " +
                         ShellQuote(testing_support::BinFolder() + "/vxazl") +
                         " --no-chain --set serial.com1=device:" + ShellQuote(com1) +
                         "; exec sleep 600";
    session_ = std::make_unique<TmuxSession>(
        "export-" + name, 80, 25,
        "env TERM=tmux-256color LANG=C.UTF-8 sh -c " + ShellQuote(script));
    ASSERT_TRUE(session_->Started());
    ASSERT_TRUE(session_->WaitFor("Current Loran Route"));
  }
  std::string Row(const std::string& screen, int row) {
    size_t at = 0;
    for (int r = 1; r < row && at != std::string::npos; ++r) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  }
  TempDir dir_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(ExportInTerminal, KeysTypedAheadAreKeptForTheScreenAfterIt) {
  testing_support::SimulatorProcess rxsim({"--log", dir_.Str() + "/commands"});
  ASSERT_FALSE(rxsim.path().empty());
  Start("ahead", rxsim.path());
  // In one burst: KSEA into route 1, X, N and Esc, before the export has begun.
  session_->SendKeys({"1XN", "Escape"});
  // The Esc acts on the programming screen once the export is done: the
  // route set was changed, so it asks.
  ASSERT_TRUE(session_->WaitFor("Return to worksheet (y/n)?"));
  EXPECT_EQ(dir_.Read("commands"),
            "SDSPL,4726.98,N,12218.56,W,001\nSDSPL,4535.32,N,12235.81,W,002\n"
            "SDSRT,1,01,00,00,00,00,00,00,00,00\nSDSEM,02\n");
}

TEST_F(ExportInTerminal, AnEscPressedWhileItSendsStopsIt) {
  // Slow echoes: a command takes about a second on the line.
  testing_support::SimulatorProcess rxsim(
      {"--log", dir_.Str() + "/commands", "--echo-delay", "30"});
  ASSERT_FALSE(rxsim.path().empty());
  Start("stop", rxsim.path());
  session_->SendKeys({"XN"});
  ASSERT_TRUE(session_->WaitFor("Programming waypoint number: 01"));
  session_->SendKeys({"Escape"});
  // The programming screen at once, what happened on its message row.
  auto screen = session_->WaitFor("Export stopped after waypoint 1");
  ASSERT_TRUE(screen);
  EXPECT_NE(Row(*screen, 23).find("Export stopped after waypoint 1"), std::string::npos) << *screen;
  EXPECT_NE(screen->find("Current Loran Route: 1"), std::string::npos);
  EXPECT_EQ(dir_.Read("commands"), "SDSPL,4726.98,N,12218.56,W,001\n");
  // The next key clears the message and acts as usual: F2 makes route 2 current.
  session_->SendKeys({"F2"});
  screen = session_->WaitFor("Current Loran Route: 2");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->find("Export stopped"), std::string::npos);
}

// Wrong echoes are no error, but the closing line does not call the export
// complete: it counts them.
TEST_F(ExportInTerminal, WrongEchoesAreCountedInTheClosingLine) {
  testing_support::SimulatorProcess rxsim({"--log", dir_.Str() + "/commands", "--wrong-echo", "5"});
  ASSERT_FALSE(rxsim.path().empty());
  Start("echoes", rxsim.path());
  session_->SendKeys({"XN"});
  // 2 x 31 + 9 bytes, every fifth echo wrong.
  auto screen =
      session_->WaitFor("2 waypoints and 0 routes sent; 14 echoes differed: check the receiver");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->find("Export complete"), std::string::npos);
  EXPECT_EQ(dir_.Read("commands"),
            "SDSPL,4726.98,N,12218.56,W,001\nSDSPL,4535.32,N,12235.81,W,002\nSDSEM,02\n");
}

}  // namespace
