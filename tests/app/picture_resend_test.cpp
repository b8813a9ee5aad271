// The route chart's picture in a terminal that takes sixel or kitty images,
// counted in the bytes the program writes to its terminal: R redraws the
// chart, and a picture that did not change is not sent again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

// Everything vxaws writes to a terminal of 80 x 25 while the keys run.
std::string TerminalOutput(const TempDir& dir, const std::string& pictures,
                           const std::string& keys) {
  winsize size{25, 80, 0, 0};
  int master = -1;
  pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    ::chdir(dir.Str().c_str());
    ::setenv("TERM", "xterm-256color", 1);
    const std::string vxaws = BinFolder() + "/vxaws";
    const std::string set = "display.pictures=" + pictures;
    // On the real clock: a picture held back is sent when its interval is over.
    ::execl(vxaws.c_str(), vxaws.c_str(), "--set", set.c_str(), "--keys", keys.c_str(),
            "--no-chain", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string out;
  char buffer[65536];
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<size_t>(n));
  ::close(master);
  int status = 0;
  ::waitpid(child, &status, 0);
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PictureResend, RDrawingTheSameChartAgainSendsNoPictureAgain) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=1"}, dir.Str()).exit_code, 0);
  // The worksheet's I before each run: a run hands the block back changed.
  auto from_worksheet = [&dir] {
    EXPECT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                  .exit_code,
              0);
  };
  // A sixel image starts with DCS ... q, a kitty one with APC G.
  for (auto [mode, start] : {std::pair{"sixel", "\x1bP"}, std::pair{"kitty", "\x1b_G"}}) {
    from_worksheet();
    // The first R puts the radar rings on: a new picture.
    std::string once = TerminalOutput(dir, mode, "{Wait 10}G{Wait 10}R{Wait 10}{AltQ}");
    from_worksheet();
    std::string thrice = TerminalOutput(dir, mode, "{Wait 10}G{Wait 10}R{Wait 10}R{Wait 10}{AltQ}");
    ASSERT_GE(Count(once, start), 1u) << mode;
    EXPECT_EQ(Count(thrice, start), Count(once, start)) << mode;
  }
}

}  // namespace
