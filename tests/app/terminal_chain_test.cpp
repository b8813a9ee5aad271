// A chain of programs in a terminal that never answers what it is asked:
// the first program asks and waits, the ones after it take its answer.
#include <gtest/gtest.h>

#include "bundled_library.h"
#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::PtyProgram;
using testing_support::RunProgram;
using testing_support::TempDir;

constexpr std::string_view kPicturesQuery = "\x1b_Gi=31,";

size_t Count(const std::string& text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TerminalChain, TheTerminalIsAskedOncePerChain) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  // The worksheet, the planner and the worksheet again.
  PtyProgram chain("vxrt", {"--keys", "IW{Esc}Y"}, dir.Str(),
                   {"TERM=xterm-256color", "LANG=C.UTF-8"});
  ASSERT_TRUE(chain.Started());
  EXPECT_EQ(chain.Wait(std::chrono::seconds(30)), 0) << chain.Output();
  EXPECT_NE(chain.Output().find("Selection Criteria"), std::string::npos);
  EXPECT_EQ(Count(chain.Output(), kPicturesQuery), 1u);
}

}  // namespace
