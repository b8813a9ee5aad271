#include "planner/run/planner_run.h"

#include <gtest/gtest.h>

#include "common/chain.h"
#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::Row;
using testing_support::TempDir;

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws_->WorksheetMark = "VX";
    ws_->DataPath = "D:";
    machine_->dos().MapDrive('D', dir_.Str());
  }
  // Runs the module; the program it chains to, or "" when it just ended.
  std::string RunModule() {
    try {
      planner::PlannerRun(*machine_, *ws_).Run();
    } catch (const common::ChainRequest& chain) {
      return chain.program;
    }
    return "";
  }
  TempDir dir_;
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
};

TEST_F(StartUpTest, AMarkShorterThanTwoCharactersClearsTheScreenAndEnds) {
  machine_->console().Print("old text");
  ws_->WorksheetMark = "V";
  EXPECT_EQ(RunModule(), "");
  EXPECT_EQ(Row(*machine_, 1), "");
}

TEST_F(StartUpTest, APositiveRequestGoesToThePlanningChart) {
  ws_->WsParam[20] = 1;
  dir_.Write("vxwrnd.dat", "");
  dir_.Write("vxaws.exe", "");
  machine_->keyboard().SetScript(pc::KeyScript("{Esc}"));  // leaves the chart's form
  EXPECT_EQ(RunModule(), "vxrt");
  EXPECT_NE(Row(*machine_, 1).find("V I C T O R   P L A N N I N G"), std::string::npos);
  EXPECT_EQ(ws_->WsParam[20], 0);
}

TEST_F(StartUpTest, MissingDisk2IsPromptedForAndAnyKeyRetries) {
  machine_->keyboard().SetScript(pc::KeyScript("{Esc}{Enter}x{AltQ}"));
  ws_->WsParam[20] = -1;  // zero or below: the waypoint selection
  EXPECT_EQ(RunModule(), "vxrt");
  EXPECT_EQ(Row(*machine_, 10),
            std::string(19, ' ') + "Insert Ventrolux disk #2 in the data drive.");
  EXPECT_EQ(Row(*machine_, 11), std::string(19, ' ') + "Press any key when ready.");
  EXPECT_EQ(ws_->WsParam[20], 99);
  // One 4000 Hz tone per failed test: the first and three retries.
  EXPECT_EQ(machine_->speaker().Tones().size(), 4u);
  EXPECT_EQ(machine_->speaker().Tones()[0].divisor, 297);
}

TEST_F(StartUpTest, Disk2AlreadyThereLeavesTheScreenAlone) {
  planner::PlannerRun run(*machine_, *ws_);
  dir_.Write("VXWRND.DAT", "");
  machine_->console().Locate(5, 5);
  machine_->console().Print("kept");
  run.context().PromptDisk2();  // present at once: the screen is left alone
  EXPECT_EQ(Row(*machine_, 5), "    kept");
  EXPECT_TRUE(machine_->speaker().Tones().empty());
}

TEST_F(StartUpTest, Disk3PromptSoundsFirstAndClearsWhenFound) {
  machine_->console().Print("old");
  dir_.Write("vxaws.exe", "marker");
  planner::PlannerRun run(*machine_, *ws_);
  run.context().PromptDisk3();
  EXPECT_EQ(Row(*machine_, 1), "");
  EXPECT_TRUE(machine_->speaker().Tones().empty());
  ws_->DataPath = "A:";  // an empty drive: prompted for, never a DOS prompt
  machine_->keyboard().SetScript(pc::KeyScript("{AltQ}"));
  EXPECT_THROW(run.context().PromptDisk3(), common::ChainRequest);
  EXPECT_EQ(Row(*machine_, 12),
            std::string(19, ' ') + "Insert Ventrolux disk #3 in the data drive.");
  EXPECT_EQ(Row(*machine_, 13), std::string(19, ' ') + "Press any key when ready.");
}

// What tells the two prompts apart on a real screen: disk #2 clears before
// its tone, disk #3 sounds over the screen it finds.
TEST_F(StartUpTest, Disk2ClearsBeforeItsToneAndDisk3After) {
  planner::PlannerRun run(*machine_, *ws_);
  ws_->DataPath = "A:";  // neither disk is there
  std::vector<std::string> at_tone;
  machine_->speaker().OnToneStart([&](int) { at_tone.push_back(Row(*machine_, 1)); });
  for (bool disk2 : {true, false}) {
    machine_->console().Locate(1, 1);
    machine_->console().Print("old screen");
    machine_->keyboard().SetScript(pc::KeyScript("{AltQ}"));
    EXPECT_THROW(disk2 ? run.context().PromptDisk2() : run.context().PromptDisk3(),
                 common::ChainRequest);
  }
  EXPECT_EQ(at_tone, (std::vector<std::string>{"", "old screen"}));
}

}  // namespace

namespace {

// A library whose files do not match its data-cycle file was replaced by
// halves: the planner says so and goes back without planning.
TEST_F(StartUpTest, AMixedLibraryIsRefusedBeforeAnyPlanning) {
  dir_.Write("vxwrnd.dat", "new waypoints");
  dir_.Write("vxaws.exe", "marker");
  dir_.Write("vxcycle.txt",
             "vxnav library\r\ncycle 2013.10\r\nfile vxwrnd.dat 13 0\r\nfile vxurnd.dat 5 0\r\n");
  machine_->keyboard().SetScript(pc::KeyScript("x"));
  ws_->WsParam[20] = 1;
  EXPECT_EQ(RunModule(), "vxrt");
  EXPECT_EQ(Row(*machine_, 12), "the library in D:\\ is incomplete or mixed: run vxnav again");
  EXPECT_EQ(ws_->WsParam[20], 99);
}

}  // namespace
