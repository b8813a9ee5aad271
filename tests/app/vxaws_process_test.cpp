// vxaws as a user starts it: flags, block file, chaining, screen dump.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/worksheet_block.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

class VxawsProcess : public ::testing::Test {
 protected:
  // A planning folder: the block is the folder's own.
  VxawsProcess() { dir_.Write("vx.ini", ""); }
  void WriteBlock(const std::string& mark, const std::string& data_path) {
    common::WorksheetState ws;
    ws.WorksheetMark = mark;
    ws.DataPath = data_path;
    ws.ColorText = 7;
    ws.WorksheetOwn = {9, 8, 7};
    dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(ws));
  }
  std::unique_ptr<common::WorksheetState> ReadBlock() {
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
    EXPECT_TRUE(ws) << error;
    return ws;
  }
  std::vector<std::string> Headless(std::vector<std::string> more) {
    std::vector<std::string> args = {"--display", "headless", "--virtual-clock", "--dump-screen",
                                     "screen.txt"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TempDir dir_;
};

TEST_F(VxawsProcess, AltQAtTheDiskPromptWritesNinetyNineAndChainsToTheWorksheet) {
  dir_.Write("vx.ini", "[drives]\nD = data\n");
  std::filesystem::create_directories(dir_.path() / "data");
  WriteBlock("VX", "D:");
  auto result = RunProgram("vxaws", Headless({"--no-chain", "--keys", "x{AltQ}"}), dir_.Str());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(result.out, "vxrt\n");
  auto ws = ReadBlock();
  EXPECT_EQ(ws->WsParam[20], 99);
  EXPECT_EQ(ws->WorksheetOwn, (std::vector<uint8_t>{9, 8, 7}));  // carried through
  std::string dump = dir_.Read("screen.txt");
  EXPECT_NE(dump.find("Insert Ventrolux disk #2 in the data drive."), std::string::npos);
}

TEST_F(VxawsProcess, ARunOutOfKeysEndsWithCodeThreeAndDumpsTheScreen) {
  dir_.Write("vx.ini", "[drives]\nD =\n");  // D: mapped to nothing: the prompt waits
  WriteBlock("VX", "D:");
  auto result = RunProgram("vxaws", Headless({"--keys", "a"}), dir_.Str());
  EXPECT_EQ(result.exit_code, 3) << result.out;
  std::string dump = dir_.Read("screen.txt");
  size_t lines = std::count(dump.begin(), dump.end(), '\n');
  EXPECT_EQ(lines, 51u);  // 25 text rows, a blank line, 25 attribute rows
  EXPECT_NE(dump.find("Press any key when ready."), std::string::npos);
}

// Started by hand, with no block or one the worksheet did not mark, it says
// what it is and how it is started.
TEST_F(VxawsProcess, WithoutTheWorksheetMarkItClearsAndSaysHowItIsStarted) {
  const std::string kNote =
      "vxaws: the route planner, started by the worksheet: run vxrt and press W, I or V there\n";
  auto result = RunProgram("vxaws", Headless({}), dir_.Str());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(result.out, kNote);
  WriteBlock("V", "D:");
  result = RunProgram("vxaws", Headless({}), dir_.Str());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(result.out, kNote);
}

TEST_F(VxawsProcess, AMissingSiblingIsAMessageNotACrash) {
  std::filesystem::copy_file(testing_support::BinFolder() + "/vxaws", dir_.path() / "vxaws");
  dir_.Write("vx.ini", "[drives]\nD = .\n");
  WriteBlock("VX", "D:");
  auto result =
      RunProgram((dir_.path() / "vxaws").string(), Headless({"--keys", "{AltQ}"}), dir_.Str());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("cannot start vxrt"), std::string::npos) << result.out;
  EXPECT_EQ(ReadBlock()->WsParam[20], 99);  // saved before the chain: nothing lost
}

TEST_F(VxawsProcess, AChainStartsTheSiblingWithTheSameFlagsAndTheRestOfTheKeys) {
  std::filesystem::copy_file(testing_support::BinFolder() + "/vxaws", dir_.path() / "vxaws");
  // A stand-in worksheet that records how it was started.
  dir_.Write("vxrt", "#!/bin/sh\nprintf '%s\\n' \"$@\" > started.txt\n");
  std::filesystem::permissions(dir_.path() / "vxrt", std::filesystem::perms::owner_all);
  WriteBlock("VX", "D:");
  auto result = RunProgram((dir_.path() / "vxaws").string(),
                           {"--display", "headless", "--virtual-clock", "--set", "drives.d=.",
                            "--keys", "{AltQ}ab{Enter}"},
                           dir_.Str());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(dir_.Read("started.txt"),
            "--block\nworksheet.blk\n--display\nheadless\n--keys\nab{Enter}\n--virtual-clock\n"
            "--set\ndrives.d=.\n");
  EXPECT_EQ(ReadBlock()->WsParam[20], 99);
}

TEST_F(VxawsProcess, CommandLineErrorsAndHelp) {
  auto help = RunProgram("vxaws", {"--help"}, dir_.Str());
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--dump-screen FILE"), std::string::npos);
  EXPECT_EQ(RunProgram("vxaws", {"--bogus"}, dir_.Str()).exit_code, 2);
  EXPECT_EQ(
      RunProgram("vxaws", {"--display", "headless", "--keys", "{Nope}"}, dir_.Str()).exit_code, 1);
  dir_.Write("worksheet.blk", "garbage");
  auto damaged = RunProgram("vxaws", {"--display", "headless"}, dir_.Str());
  EXPECT_EQ(damaged.exit_code, 1);
  EXPECT_NE(damaged.out.find("not a worksheet block"), std::string::npos);
}

}  // namespace
