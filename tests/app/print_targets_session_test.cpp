// The charts printed as a pilot prints them, G then P (dithered) and the
// Victor chart's P (not dithered), at each adapter on both printers, through
// each kind of printer target: a command gets exactly what a file gets, and
// the preview fed through a command draws the pages the file's preview does.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;
using testing_support::TempDir;

constexpr int kWaitingForKeys = 3;

struct Chart {
  const char* name;
  const char* from;
  const char* to;
  bool route_chart;  // else the Victor chart
};

// The pages of a folder, in order, as bytes.
std::vector<std::string> Pages(const TempDir& dir, const std::string& folder) {
  std::vector<std::string> pages;
  for (int i = 1;; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/page-%04d.png", i);
    if (!fs::exists(dir.Str() + "/" + folder + name)) break;
    pages.push_back(dir.Read(folder + name));
  }
  return pages;
}

class PrintTargets : public ::testing::TestWithParam<Chart> {};

TEST_P(PrintTargets, ACommandGetsWhatAFileGets) {
  const Chart& chart = GetParam();
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", chart.from, chart.to}, dir.Str()).exit_code, 0);
  if (chart.route_chart) {
    ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                  .exit_code,
              0);
  }
  const std::string vxprint = testing_support::BinFolder() + "/vxprint";
  for (const char* adapter : {"1", "2", "4"}) {
    for (const char* printer : {"dot", "laser"}) {
      SCOPED_TRACE(std::string("adapter ") + adapter + ", " + printer);
      ASSERT_EQ(
          RunProgram("vxrt",
                     {"set", std::string("adapter=") + adapter, std::string("printer=") + printer},
                     dir.Str())
              .exit_code,
          0);
      auto print = [&](const std::string& target) {
        auto run = chart.route_chart
                       ? RunProgram("vxaws",
                                    {"--display", "headless", "--virtual-clock", "--keys",
                                     "{Wait 40}GP", "--set", "printer.target=" + target},
                                    dir.Str())
                       : RunProgram("vxrt",
                                    {"--display", "headless", "--virtual-clock", "--keys", "VCP",
                                     "--set", "printer.target=" + target},
                                    dir.Str());
        EXPECT_EQ(run.exit_code, kWaitingForKeys) << run.out;
        EXPECT_EQ(run.out.find("printer"), std::string::npos) << run.out;
      };
      fs::remove_all(dir.path() / "pages");
      fs::remove_all(dir.path() / "piped");
      fs::remove(dir.path() / "file.prn");
      fs::remove(dir.path() / "command.prn");
      print("file:file.prn");
      // Each page is a job of its own: the command runs for each.
      print("command:cat >> command.prn");
      print("command:" + vxprint + " - --pages piped");
      std::string file = dir.Read("file.prn");
      ASSERT_GT(file.size(), 10000u);
      EXPECT_TRUE(dir.Read("command.prn") == file);
      auto preview = RunProgram("vxprint", {"file.prn", "--pages", "pages"}, dir.Str());
      ASSERT_EQ(preview.exit_code, 0) << preview.out;
      std::vector<std::string> pages = Pages(dir, "pages");
      EXPECT_EQ(pages.size(), 1u);
      EXPECT_TRUE(Pages(dir, "piped") == pages);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, PrintTargets,
                         ::testing::Values(Chart{"RouteChart", "KSEA", "KSFO", true},
                                           Chart{"VictorChart", "KBUF", "KPVD", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program killed while it prints to a file leaves whole jobs only: the
// preview reads the file from end to end without a cut, whatever moment
// the kills came at.
TEST(PrintToFile, KillsWhilePrintingLeaveWholeJobsOnly) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir, "[printer]\ntarget = file:printer.prn\n");
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=2", "printer=dot"}, dir.Str()).exit_code, 0);
  const std::string vxaws = testing_support::BinFolder() + "/vxaws";
  constexpr int kKills = 40;
  constexpr int kMicrosApart = 750;
  for (int i = 0; i < kKills; ++i) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::chdir(dir.Str().c_str()) != 0) ::_exit(126);
      int null_fd = ::open("/dev/null", O_WRONLY);
      ::dup2(null_fd, STDOUT_FILENO);
      ::dup2(null_fd, STDERR_FILENO);
      ::execl(vxaws.c_str(), "vxaws", "--display", "headless", "--virtual-clock", "--keys",
              "{Wait 40}GPP", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::usleep(static_cast<useconds_t>(i * kMicrosApart));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  // And one print that ends as it should.
  ASSERT_EQ(
      RunProgram("vxaws", {"--display", "headless", "--virtual-clock", "--keys", "{Wait 40}GP"},
                 dir.Str())
          .exit_code,
      kWaitingForKeys);
  auto preview = RunProgram("vxprint", {"printer.prn", "--pages", "pages"}, dir.Str());
  EXPECT_EQ(preview.exit_code, 0) << preview.out;
  EXPECT_EQ(preview.out.find("byte"), std::string::npos) << preview.out;
  EXPECT_GE(Pages(dir, "pages").size(), 1u);
}

// A print command that cannot run says why on the chart's bottom row, and
// only there.
TEST(PrintCommand, ItsComplaintIsShownOnTheChartOnce) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir, "[printer]\ntarget = command:no-such-print-command\n");
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "printer=dot"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  auto run = RunProgram("vxaws",
                        {"--display", "headless", "--virtual-clock", "--keys", "{Wait 40}GP",
                         "--dump-screen", "chart.txt"},
                        dir.Str());
  EXPECT_EQ(run.exit_code, kWaitingForKeys);
  EXPECT_EQ(run.out.find("vxaws: printer: "), std::string::npos) << run.out;
  EXPECT_NE(
      dir.Read("chart.txt").find("The printer is not ready: sh: 1: no-such-print-command: not"),
      std::string::npos)
      << dir.Read("chart.txt");
}

}  // namespace
