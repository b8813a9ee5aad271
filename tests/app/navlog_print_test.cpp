// P on the navigation log screen, through each printer target a pilot sets
// up: a file, a command, a command that fails, and the print preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

// The message row of the screen dumped when the keys ran out.
std::string MessageRow(const TempDir& dir) {
  std::istringstream dump(dir.Read("screen.txt"));
  std::string line;
  for (int row = 1; row <= 24 && std::getline(dump, line); ++row) {
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

void PrepareLog(const TempDir& dir, const std::string& target) {
  app_testing::UseBundledLibrary(dir, "[printer]\ntarget = " + target + "\n");
  EXPECT_EQ(RunProgram("vxrt", {"route", "KSEA", "KPDX", "KSFO"}, dir.Str()).exit_code, 0);
  EXPECT_EQ(
      RunProgram("vxrt", {"set", "printer=dot", "tas=110", "date=2026-12-25"}, dir.Str()).exit_code,
      0);
}

std::string PressNP(const TempDir& dir) {
  auto run = RunProgram(
      "vxrt", {"--display", "headless", "--keys", "NP", "--dump-screen", "screen.txt"}, dir.Str());
  EXPECT_EQ(run.exit_code, 3) << run.out;  // waiting on the log for a key
  return MessageRow(dir);
}

std::string PrintLog(const TempDir& dir, const std::string& target) {
  PrepareLog(dir, target);
  return PressNP(dir);
}

TEST(NavlogPrint, ToAFileAndThroughThePreview) {
  TempDir dir;
  EXPECT_EQ(PrintLog(dir, "file:printer.out"), "The navigation log is printed (1 page)");
  std::string printed = dir.Read("printer.out");
  EXPECT_EQ(printed.substr(0, 16), "NAVIGATION LOG  ");
  EXPECT_NE(printed.find("\r\n  1 SEATTLE SEA    PORTLAND PDX"), std::string::npos) << printed;
  EXPECT_EQ(printed.back(), '\f');
  auto preview = RunProgram("vxprint", {"printer.out", "--pages", "pages"}, dir.Str());
  EXPECT_EQ(preview.exit_code, 0) << preview.out;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "pages" / "page-0001.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pages" / "page-0002.png"));
}

TEST(NavlogPrint, ThroughACommandAndACommandThatFails) {
  TempDir took;
  EXPECT_EQ(PrintLog(took, "command:cat >> taken.out"), "The navigation log is printed (1 page)");
  EXPECT_NE(took.Read("taken.out").find("PORTLAND PDX   SAN FRAN SFO"), std::string::npos);
  TempDir fails;
  EXPECT_EQ(PrintLog(fails, "command:false"),
            "The printer is not ready: the printer command ended with status 1");
}

// A printer file on a disk that refuses the job: the screen says why, and
// the file is as it was.
TEST(NavlogPrint, ADiskThatRefusesTheJobIsNamed) {
  TempDir dir;
  const std::string before(100000, 'x');
  dir.Write("printer.out", before);
  PrepareLog(dir, "file:printer.out");
  std::string row;
  {
    testing_support::FileSizeLimit full_disk(before.size() + 100);
    row = PressNP(dir);
  }
  EXPECT_EQ(row, "The printer is not ready: File too large");
  EXPECT_EQ(dir.Read("printer.out"), before);
}

}  // namespace
