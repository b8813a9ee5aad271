// The route chart of a real route, as a user saves it: KSEA to KSFO planned
// on the bundled library, G on the selection list, the picture dumped at
// exit for each graphics adapter.
#include <gtest/gtest.h>

#include <filesystem>

#include "bundled_library.h"
#include "pc/host/png_file.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

TEST(RoutePicture, TheChartOfARealRouteIsSavedAtEachAdaptersResolution) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  // I on the worksheet asks for the interactive planner.
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);

  struct Case {
    const char* adapter;
    int width, height;
  } cases[] = {{"1", 640, 200}, {"2", 640, 350}, {"4", 720, 348}};
  for (const Case& c : cases) {
    ASSERT_EQ(RunProgram("vxrt", {"set", std::string("adapter=") + c.adapter}, dir.Str()).exit_code,
              0);
    // The script ends on the picture: the program dumps it and exits 3.
    auto run = RunProgram("vxaws",
                          {"--display", "headless", "--virtual-clock", "--keys", "{Wait 40}GRVA",
                           "--dump-picture", "chart.png", "--dump-screen", "chart.txt"},
                          dir.Str());
    ASSERT_EQ(run.exit_code, 3) << run.out;
    std::optional<pc::host::Image> image = pc::host::DecodePng(dir.Read("chart.png"));
    ASSERT_TRUE(image) << c.adapter;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    // The texts of the picture are in the text dump too.
    std::string text = dir.Read("chart.txt");
    EXPECT_NE(text.find("G R A P H I C   R O U T E    D I S P L A Y"), std::string::npos);
    EXPECT_NE(text.find("SEATTLE SEA"), std::string::npos);
    EXPECT_NE(text.find("SAN FRAN SFO"), std::string::npos);
    EXPECT_NE(text.find("Direct (nm)..:  590"), std::string::npos) << text;
    EXPECT_NE(text.find(" 100 nm"), std::string::npos);
  }
}

}  // namespace

namespace {

TEST(RoutePicture, PPrintsTheChartAndFeedsThePage) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir, "[printer]\ntarget = file:printer.out\n");
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=1", "printer=20"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  auto run = RunProgram(
      "vxaws", {"--display", "headless", "--virtual-clock", "--keys", "{Wait 40}GP"}, dir.Str());
  ASSERT_EQ(run.exit_code, 3) << run.out;
  std::string printed = dir.Read("printer.out");
  // Line spacing, 80 lines of 400 columns of the 640 x 200 screen, form
  // feed, reset.
  ASSERT_GT(printed.size(), 80u * 400u);
  EXPECT_EQ(printed.substr(0, 3),
            "\x1b"
            "3\x18");
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\x1b@");
}

}  // namespace

namespace {

// The chart's P on a disk that refuses the page says so on the bottom row.
TEST(RoutePicture, APrintTheDiskRefusesSaysWhy) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir, "[printer]\ntarget = file:printer.out\n");
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=1", "printer=20"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  const std::string before(300000, 'x');
  dir.Write("printer.out", before);
  testing_support::ProgramResult run;
  {
    testing_support::FileSizeLimit full_disk(before.size() + 1000);
    run = RunProgram("vxaws",
                     {"--display", "headless", "--virtual-clock", "--keys", "{Wait 40}GP",
                      "--dump-screen", "screen.txt"},
                     dir.Str());
  }
  ASSERT_EQ(run.exit_code, 3) << run.out;
  EXPECT_NE(dir.Read("screen.txt").find("The printer is not ready: File too large"),
            std::string::npos)
      << dir.Read("screen.txt");
  EXPECT_EQ(dir.Read("printer.out"), before);
}

}  // namespace
