// The worksheet in a window on a virtual X server, closed as a window
// manager's close button closes it: the program leaves its own way, and the
// route changed in the window is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(WindowClose, TheWorksheetKeepsItsRouteWhenItsWindowIsClosed) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb is not installed";
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);

  // Under a sanitizer: the session bus library SDL uses on X keeps its
  // connection for the process's lifetime by design, and the system's GL is
  // not needed to draw; neither is the program's leak.
  dir.Write("lsan.supp", "leak:libdbus-1.so\n");
  setenv("LSAN_OPTIONS", ("suppressions=" + dir.Str() + "/lsan.supp").c_str(), 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  // Del takes Seattle off the route; then the window is closed.
  std::string probe = VX_X_SCREEN_PROBE;
  std::string script =
      "SDL_AUDIODRIVER=dummy " + Quote(BinFolder() + "/vxrt") +
      " --display window --keys '{Del}' > run.log 2>&1 & pid=$!; i=0; sleep 0.5; until " +
      Quote(probe) + " --close || [ $i -gt 100 ]; do i=$((i+1)); sleep 0.1; done; wait $pid; " +
      "echo EXIT=$? >> run.log";
  // A free X server from a number of its own (see xterm_pictures_test.cpp).
  auto run = RunProgram("/usr/bin/timeout",
                        {"60", "xvfb-run", "-a", "-n", "181", "sh", "-c", script}, dir.Str());
  ASSERT_EQ(run.exit_code, 0) << run.out;
  std::string log = dir.Read("run.log");
  EXPECT_NE(log.find("vxrt: the window was closed; the route is kept in worksheet.blk"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("EXIT=0"), std::string::npos) << log;
  auto shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_EQ(shown.out.find("SEATTLE"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("SAN FRAN SFO"), std::string::npos) << shown.out;
}

}  // namespace
