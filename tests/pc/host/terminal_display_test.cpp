// The terminal display in a real terminal: the probe program runs in a tmux
// session, keys are typed with send-keys, the screen is read back.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <csignal>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace {

using test::TmuxSession;

constexpr int kEchoFirstRow = 8;
constexpr int kEchoLastRow = 20;
const char kTooSmall[] = "This program needs a terminal of at least 80 x 25; this one is 70 x 20.";
const char kShrunkNote[] = "Please enlarge the terminal to 80 x 25 (now 70 x 20).";

// The probe, then how it ended and the terminal modes it left behind.
std::string PaneCommand() {
  return "env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " +
         test::ShellQuote("ulimit -c 0; \"$0\"; echo EXIT=$?; stty -a; echo DONE; exec sleep 600") +
         " " + test::ShellQuote(VX_TERMINAL_PROBE);
}

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "-" + info->name();
}

std::vector<std::string> Lines(const std::string& screen) {
  std::vector<std::string> out;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string Row(const std::string& screen, size_t row) {
  std::vector<std::string> lines = Lines(screen);
  return row < lines.size() ? lines[row] : std::string();
}

std::string EchoedKeys(const std::string& screen) {
  std::string out;
  for (int row = kEchoFirstRow; row <= kEchoLastRow; ++row)
    out += Row(screen, static_cast<size_t>(row));
  return out;
}

std::set<std::string> Words(const std::string& screen) {
  std::set<std::string> out;
  std::istringstream in(screen);
  for (std::string word; in >> word;) out.insert(word);
  return out;
}

// The SGR parameters in force where text starts on its line.
std::set<std::string> AttributesAt(const std::string& screen_with_escapes,
                                   const std::string& text) {
  for (const std::string& line : Lines(screen_with_escapes)) {
    size_t at = line.find(text);
    if (at == std::string::npos) continue;
    std::set<std::string> params;
    for (size_t i = line.find("\x1b["); i < at; i = line.find("\x1b[", i + 1)) {
      size_t end = line.find('m', i);
      if (end == std::string::npos || end > at) break;
      std::istringstream list(line.substr(i + 2, end - i - 2));
      std::string p;
      bool any = false;
      while (std::getline(list, p, ';')) {
        any = true;
        if (p == "0" || p.empty())
          params.clear();
        else
          params.insert(p);
      }
      if (!any) params.clear();
    }
    return params;
  }
  return {};
}

pid_t ProbePid(const std::string& screen) {
  for (const std::string& line : Lines(screen))
    if (line.rfind("PID ", 0) == 0) return static_cast<pid_t>(std::stol(line.substr(4)));
  return -1;
}

class TerminalDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }

  void Start(int columns, int rows) {
    session_ = std::make_unique<TmuxSession>(CurrentTestName(), columns, rows, PaneCommand());
    ASSERT_TRUE(session_->Started());
  }
  // Starts the probe in an 80 x 25 terminal and waits until it has drawn.
  std::string StartProbe() {
    Start(80, 25);
    std::optional<std::string> screen = session_->WaitFor("READY");
    if (!screen) ADD_FAILURE() << "the probe never drew its screen:\n" << session_->Capture();
    return screen.value_or("");
  }

  std::unique_ptr<TmuxSession> session_;
};

TEST_F(TerminalDisplayTest, ShowsCodePage437AsUnicodeInColour) {
  std::string screen = StartProbe();
  EXPECT_EQ(Row(screen, 0), "╔═══════╗");
  EXPECT_EQ(Row(screen, 1), "║ PROBE ║");
  EXPECT_EQ(Row(screen, 2), "╚═══════╝");
  EXPECT_EQ(Row(screen, 3), "░▒▓█      BLINK");

  std::string escapes = session_->Capture(true);
  // Yellow on blue is bright yellow (93) on blue (44); blinking light red is 5 and 91.
  EXPECT_EQ(AttributesAt(escapes, " PROBE "), (std::set<std::string>{"93", "44"}));
  std::set<std::string> blink = AttributesAt(escapes, "BLINK");
  EXPECT_TRUE(blink.count("5") && blink.count("91")) << escapes;

  EXPECT_EQ(session_->Query("#{alternate_on}"), "1");
  EXPECT_EQ(session_->Query("#{cursor_flag}"), "0");  // the probe hides the cursor
}

TEST_F(TerminalDisplayTest, DecodesTypedKeys) {
  StartProbe();
  struct Typed {
    const char* tmux_key;
    const char* echoed;
  };
  const Typed kKeys[] = {
      {"F1", "[0,59]"},     {"Up", "[0,72]"},    {"NPage", "[0,81]"}, {"M-q", "[0,16]"},
      {"Escape", "[27,0]"}, {"F10", "[0,68]"},   {"Home", "[0,71]"},  {"End", "[0,79]"},
      {"IC", "[0,82]"},     {"DC", "[0,83]"},    {"PPage", "[0,73]"}, {"Left", "[0,75]"},
      {"BSpace", "[8,0]"},  {"Enter", "[13,0]"}, {"Tab", "[9,0]"},    {"é", "[130,0]"},
      {"M-Q", "[0,16]"},
  };
  std::string expected;
  for (const Typed& k : kKeys) {
    session_->SendKeys({k.tmux_key});
    expected += k.echoed;
    // One at a time, so that each Esc stands alone.
    std::optional<std::string> seen = session_->WaitUntil(
        [&](const std::string& screen) { return EchoedKeys(screen).size() >= expected.size(); });
    ASSERT_TRUE(seen) << "after " << k.tmux_key << ":\n" << session_->Capture();
    ASSERT_EQ(EchoedKeys(*seen), expected) << "after " << k.tmux_key;
  }
}

struct StopCase {
  const char* name;
  int signal_number;     // sent with kill, or 0
  const char* tmux_key;  // typed, or nullptr
  const char* after;     // what the screen shows once the probe is gone
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class TerminalRestoreTest : public TerminalDisplayTest,
                            public ::testing::WithParamInterface<StopCase> {};

TEST_P(TerminalRestoreTest, LeavesTerminalSane) {
  const StopCase& c = GetParam();
  std::string screen = StartProbe();
  if (c.signal_number != 0) {
    pid_t pid = ProbePid(screen);
    ASSERT_GT(pid, 0) << screen;
    ASSERT_EQ(kill(pid, c.signal_number), 0);
  } else {
    session_->SendKeys({c.tmux_key});
  }
  std::optional<std::string> done = session_->WaitFor("DONE");
  ASSERT_TRUE(done) << session_->Capture();
  EXPECT_NE(done->find(c.after), std::string::npos) << *done;

  std::set<std::string> words = Words(*done);
  EXPECT_TRUE(words.count("icanon") && words.count("echo")) << *done;
  EXPECT_FALSE(words.count("-icanon") || words.count("-echo")) << *done;
  EXPECT_EQ(session_->Query("#{alternate_on}"), "0");
  EXPECT_EQ(session_->Query("#{cursor_flag}"), "1");
  EXPECT_EQ(session_->Query("#{keypad_cursor_flag}"), "0");
}

INSTANTIATE_TEST_SUITE_P(Stops, TerminalRestoreTest,
                         ::testing::Values(StopCase{"SigTerm", SIGTERM, nullptr, "EXIT=143"},
                                           StopCase{"SigHup", SIGHUP, nullptr, "EXIT=129"},
                                           StopCase{"SigInt", SIGINT, nullptr, "EXIT=130"},
                                           StopCase{"SigQuit", SIGQUIT, nullptr, "EXIT=131"},
                                           StopCase{"SigSegv", SIGSEGV, nullptr, "EXIT=139"},
                                           StopCase{"SigAbrt", SIGABRT, nullptr, "EXIT=134"},
                                           StopCase{"CtrlC", 0, "C-c", "EXIT=130"},
                                           StopCase{"NormalExit", 0, "M-x", "EXIT=0"},
                                           StopCase{"SuspendForChain", 0, "M-c", "CHAINED"}),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                           return info.param.name;
                         });

TEST_F(TerminalDisplayTest, RefusesTerminalSmallerThan80x25) {
  Start(70, 20);
  std::optional<std::string> done = session_->WaitFor("DONE");
  ASSERT_TRUE(done) << session_->Capture();
  std::string unwrapped;
  for (char c : *done)
    if (c != '\n') unwrapped += c;
  EXPECT_NE(unwrapped.find(kTooSmall), std::string::npos) << *done;
  EXPECT_NE(done->find("EXIT=1\n"), std::string::npos) << *done;
  EXPECT_EQ(session_->Query("#{alternate_on}"), "0");
}

TEST_F(TerminalDisplayTest, ShowsNoteWhileTooSmallAndRedrawsWhenLargeAgain) {
  StartProbe();
  session_->Resize(70, 20);
  ASSERT_TRUE(session_->WaitFor(kShrunkNote)) << session_->Capture();
  session_->Resize(80, 25);
  std::optional<std::string> screen = session_->WaitFor("READY");
  ASSERT_TRUE(screen) << session_->Capture();
  EXPECT_EQ(Row(*screen, 0), "╔═══════╗");
  EXPECT_EQ(Row(*screen, 1), "║ PROBE ║");
  session_->SendKeys({"F1"});
  EXPECT_TRUE(session_->WaitFor("[0,59]")) << session_->Capture();
}

TEST(TerminalDisplayWithoutTerminalTest, RefusesWhenOutputIsRedirected) {
  test::CommandResult result = test::RunCommand({VX_TERMINAL_PROBE});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("This program needs a terminal; its input or output is redirected."),
            std::string::npos)
      << result.output;
}

}  // namespace
