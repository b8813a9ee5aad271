// vxrt as a user meets it in a terminal: started in tmux at 80 x 25, keys
// typed with send-keys, the screen read back, the block file looked at.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "common/worksheet_block.h"
#include "library_fixture.h"
#include "support/run_program.h"
#include "tmux_session.h"

namespace {

using test::ShellQuote;
using test::TmuxSession;
using testing_support::BinFolder;
using testing_support::TempDir;

const char kRouteTitle[] = "R O U T E   W O R K S H E E T";

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "-" + info->name();
}

std::set<std::string> Words(const std::string& screen) {
  std::set<std::string> out;
  std::istringstream in(screen);
  for (std::string word; in >> word;) out.insert(word);
  return out;
}

class VxrtTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    worksheet_testing::WriteSampleLibrary(dir_);
    dir_.Write("vx.ini", "[drives]\nD = data\n");
  }

  // The program in its own pane; its process id is written to program.pid,
  // and once it ends the pane shows how, and the terminal's modes.
  void Start(const std::string& program, const std::string& term = "tmux-256color",
             const std::string& args = "") {
    std::string inner =
        "echo $$ > program.pid; exec " + ShellQuote(BinFolder() + "/" + program) + " " + args;
    std::string script = "cd " + ShellQuote(dir_.Str()) + "; sh -c " + ShellQuote(inner) +
                         "; echo EXIT=$?; stty -a; echo DONE; exec sleep 600";
    session_ = std::make_unique<TmuxSession>(
        CurrentTestName(), 80, 25,
        "env TERM=" + term + " LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + ShellQuote(script));
    ASSERT_TRUE(session_->Started());
  }
  std::string WaitFor(const std::string& text) {
    std::optional<std::string> screen = session_->WaitFor(text);
    if (!screen) ADD_FAILURE() << "never shown: " << text << "\n" << session_->Capture();
    return screen.value_or("");
  }
  pid_t ProgramPid() { return static_cast<pid_t>(std::atol(dir_.Read("program.pid").c_str())); }
  std::unique_ptr<common::WorksheetState> Block() {
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
    EXPECT_TRUE(ws) << error;
    return ws ? std::move(ws) : std::make_unique<common::WorksheetState>();
  }
  // The terminal as the shell had it: cooked, echoing, the normal screen.
  void ExpectTerminalRestored(const std::string& screen) {
    std::set<std::string> words = Words(screen);
    EXPECT_TRUE(words.count("icanon") && words.count("echo")) << screen;
    EXPECT_FALSE(words.count("-icanon") || words.count("-echo")) << screen;
    EXPECT_EQ(session_->Query("#{alternate_on}"), "0");
    EXPECT_EQ(session_->Query("#{cursor_flag}"), "1");
  }

  TempDir dir_;
  std::unique_ptr<TmuxSession> session_;
};

struct QuitCase {
  const char* name;
  int signal_number;     // sent with kill, or 0
  const char* tmux_key;  // typed, or nullptr
  int then_signal = 0;   // sent at once after the first, or 0
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class VxrtQuit : public VxrtTerminal, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(VxrtQuit, KeepsTheUnsavedRowInTheBlockAndGivesTheTerminalBack) {
  const QuitCase& c = GetParam();
  Start("vxrt");
  WaitFor(kRouteTitle);
  session_->SendKeys({"A"});
  WaitFor("Point or route string:");
  session_->SendKeys({"KSEA", "Enter"});
  WaitFor("SEATTLE-T SEA");
  pid_t pid = ProgramPid();
  ASSERT_GT(pid, 1);  // never the test's own process group
  if (c.signal_number != 0) {
    ASSERT_EQ(kill(pid, c.signal_number), 0);
  } else {
    session_->SendKeys({c.tmux_key});
  }
  if (c.then_signal != 0) {
    // Apart, so that the two are not taken as one, and while the way out
    // runs (unless it is already over).
    usleep(1000);
    ASSERT_TRUE(kill(pid, c.then_signal) == 0 || errno == ESRCH);
  }

  std::string done = WaitFor("DONE");
  int signal_number = c.signal_number ? c.signal_number : SIGINT;
  EXPECT_NE(done.find("EXIT=" + std::to_string(128 + signal_number)), std::string::npos) << done;
  EXPECT_NE(done.find("the route is kept in worksheet.blk"), std::string::npos) << done;
  ExpectTerminalRestored(done);
  auto ws = Block();
  ASSERT_EQ(ws->RouteCount, 1);
  EXPECT_EQ(ws->RouteText[1][1], "SEATTLE-T SEA");
  EXPECT_EQ(ws->RouteNavaid[1], 1501);
}

INSTANTIATE_TEST_SUITE_P(Ways, VxrtQuit,
                         ::testing::Values(QuitCase{"SigInt", SIGINT, nullptr},
                                           QuitCase{"SigTerm", SIGTERM, nullptr},
                                           QuitCase{"SigHup", SIGHUP, nullptr},
                                           QuitCase{"CtrlC", 0, "C-c"},
                                           // A closed terminal: the kernel's and the shell's.
                                           QuitCase{"TwoHups", SIGHUP, nullptr, SIGHUP},
                                           QuitCase{"HupTerm", SIGHUP, nullptr, SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a process has ended (gone, or a zombie nobody has reaped yet).
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  size_t paren = line.rfind(')');
  return paren == std::string::npos || line.substr(paren + 2, 1) == "Z";
}

TEST_F(VxrtTerminal, ATerminalClosedUnderAnInteractiveShellKeepsTheRow) {
  if (test::RunCommand({"bash", "--version"}).status != 0) GTEST_SKIP() << "bash is not installed";
  // The shell starts vxrt as a job of its own, and on the hang-up sends it
  // a SIGHUP of its own besides the kernel's.
  session_ = std::make_unique<TmuxSession>(
      CurrentTestName(), 80, 25,
      "env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 bash --norc --noprofile -i");
  ASSERT_TRUE(session_->Started());
  std::string inner = "echo $$ > program.pid; exec " + ShellQuote(BinFolder() + "/vxrt");
  session_->SendKeys({"cd " + ShellQuote(dir_.Str()) + " && sh -c " + ShellQuote(inner), "Enter"});
  WaitFor(kRouteTitle);
  session_->SendKeys({"A"});
  WaitFor("Point or route string:");
  session_->SendKeys({"KSEA", "Enter"});
  WaitFor("SEATTLE-T SEA");
  pid_t pid = ProgramPid();
  ASSERT_GT(pid, 1);
  session_->KillSession();
  for (int i = 0; i < 1000 && !Ended(pid); ++i) usleep(10000);
  ASSERT_TRUE(Ended(pid));
  auto ws = Block();
  ASSERT_EQ(ws->RouteCount, 1);
  EXPECT_EQ(ws->RouteText[1][1], "SEATTLE-T SEA");
}

TEST_F(VxrtTerminal, AModuleStoppedFromOutsideLeavesTheBlockAsItWas) {
  auto route = testing_support::RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str());
  ASSERT_EQ(route.exit_code, 0) << route.out;
  // The worksheet chains to the LORAN programmer in the same process; a
  // route placed there is work the programmer has not handed back.
  Start("vxrt");
  WaitFor(kRouteTitle);
  session_->SendKeys({"L"});
  WaitFor("L O N G   R A N G E R");
  std::string before = dir_.Read("worksheet.blk");
  session_->SendKeys({"1"});
  ASSERT_EQ(kill(ProgramPid(), SIGTERM), 0);
  std::string done = WaitFor("DONE");
  EXPECT_NE(done.find("vxazl: stopped by SIGTERM; nothing handed back, worksheet.blk is as it was"),
            std::string::npos)
      << done;
  EXPECT_NE(done.find("EXIT=143"), std::string::npos) << done;
  ExpectTerminalRestored(done);
  EXPECT_EQ(dir_.Read("worksheet.blk"), before);
}

TEST_F(VxrtTerminal, KeysTypedWhileTheTerminalIsTooSmallDoNothing) {
  Start("vxrt");
  WaitFor(kRouteTitle);
  session_->SendKeys({"A", "KSEA", "Enter"});
  WaitFor("SEATTLE-T SEA");
  session_->SendKeys({"A", "KSFO", "Enter"});
  WaitFor("SAN FRANC SFO");
  session_->Resize(70, 20);
  WaitFor("Please enlarge the terminal to 80 x 25 (now 70 x 20).");
  // Del would delete the cursor row, A open a prompt, Alt-Q leave.
  session_->SendKeys({"DC", "A", "M-q"});
  session_->Resize(80, 25);
  std::string screen = WaitFor(kRouteTitle);
  EXPECT_NE(screen.find("SEATTLE-T SEA"), std::string::npos) << screen;
  EXPECT_NE(screen.find("SAN FRANC SFO"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Point or route string:"), std::string::npos) << screen;
  // Keys act again: Alt-Q leaves, and the block holds both rows.
  session_->SendKeys({"M-q"});
  std::string done = WaitFor("DONE");
  EXPECT_NE(done.find("EXIT=0"), std::string::npos) << done;
  EXPECT_EQ(Block()->RouteCount, 2);
}

TEST_F(VxrtTerminal, ATerminalThatCannotPlaceTheCursorIsRefusedInOneLine) {
  Start("vxrt", "dumb");
  std::string done = WaitFor("DONE");
  EXPECT_NE(done.find("vxrt: TERM=dumb cannot place the cursor; a full-screen terminal is needed."),
            std::string::npos)
      << done;
  EXPECT_NE(done.find("EXIT=1"), std::string::npos) << done;
}

}  // namespace
