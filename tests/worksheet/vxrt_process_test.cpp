// vxrt as a user starts it: the command line, chaining to a module and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "common/worksheet_block.h"
#include "library_fixture.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

class VxrtProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    worksheet_testing::WriteSampleLibrary(dir_);
    dir_.Write("vx.ini", "[drives]\nD = data\n");
  }
  // vxrt beside a stand-in vxaws, both in the test's folder, so that chains
  // and child runs find the stand-in.
  std::string WithModuleDouble() {
    std::filesystem::copy_file(BinFolder() + "/vxrt", dir_.path() / "vxrt");
    std::filesystem::copy_file(BinFolder() + "/worksheet_module_double", dir_.path() / "vxaws");
    return (dir_.path() / "vxrt").string();
  }
  std::unique_ptr<common::WorksheetState> ReadBlock() {
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
    EXPECT_TRUE(ws) << error;
    return ws;
  }
  TempDir dir_;
};

// Mistyped settings: in vx.ini told once, by line, and their defaults hold;
// on the command line the run ends before anything happens.
TEST_F(VxrtProcess, SettingsWithTypingErrorsAreToldNotTakenSilently) {
  dir_.Write("vx.ini",
             "[drives]\nD = data\n[printer]\ntargte = file:x\n[clock]\nvirtual = maybe\n");
  auto route = RunProgram("vxrt", {"route", "KSEA"}, dir_.Str());
  EXPECT_EQ(route.exit_code, 0) << route.out;
  EXPECT_EQ(
      route.out,
      "vxrt: vx.ini, line 4: printer.targte: no such setting; did you mean printer.target? "
      "(left out: the default holds)\n"
      "vxrt: vx.ini, line 6: clock.virtual takes yes or no, not \"maybe\" (left out: the default "
      "holds)\n");
  EXPECT_EQ(ReadBlock()->RouteCount, 1);

  dir_.Write("vx.ini", "[drives]\nD = data\n");
  // A kind of target without its path is as mistyped as an unknown one.
  for (const char* set : {"printer.targte=file:x", "nosection=1", "clock.virtual=maybe",
                          "serial.com1=device:", "printer.target=file:"}) {
    auto bad = RunProgram("vxrt", {"--set", set, "route", "KSFO"}, dir_.Str());
    EXPECT_EQ(bad.exit_code, 2) << set;
    EXPECT_EQ(bad.out.rfind("vxrt: --set ", 0), 0u) << bad.out;
    EXPECT_EQ(ReadBlock()->RouteText[1][1], "SEATTLE-T SEA") << "nothing ran";
  }
}

TEST_F(VxrtProcess, RouteSetAndShowWorkWithoutATerminal) {
  auto route = RunProgram("vxrt", {"route", "KSEA", "#1504", "KSFO"}, dir_.Str());
  EXPECT_EQ(route.exit_code, 0) << route.out;
  EXPECT_EQ(route.out, "");
  auto set = RunProgram("vxrt", {"set", "printer=dot", "spacing=40"}, dir_.Str());
  EXPECT_EQ(set.exit_code, 0) << set.out;
  auto show = RunProgram("vxrt", {"show"}, dir_.Str());
  EXPECT_EQ(show.exit_code, 0);
  EXPECT_EQ(show.out,
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA\n"
            "2\t1504\tBATTLE GRO BTG\t45 44.86N\t122 35.50W\tBATTLE GROUND\tWA\n"
            "3\t1502\tSAN FRANC SFO\t37 37.14N\t122 22.50W\tSAN FRANCISCO\tCA\n"
            "vxrt: data cycle unknown\n");
  auto ws = ReadBlock();
  EXPECT_EQ(ws->WsParam[40], 20);
  EXPECT_EQ(ws->VorSpacing, 40);
  auto bad = RunProgram("vxrt", {"route", "NOWHERE"}, dir_.Str());
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.out, "vxrt: NOWHERE: not in the library\n");
  EXPECT_EQ(RunProgram("vxrt", {"teleport"}, dir_.Str()).exit_code, 2);
}

TEST_F(VxrtProcess, HelpNamesTheCommandsAndTheQuitKeys) {
  auto help = RunProgram("vxrt", {"--help"}, dir_.Str());
  EXPECT_EQ(help.exit_code, 0);
  for (const char* text :
       {"route ID...", "set NAME=VALUE...", "show", "plan", "datapath", "Alt-Q leaves at once"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

TEST_F(VxrtProcess, HeadlessWithoutKeysEndsAtTheFirstWaitForAKey) {
  // On the real clock: a run that no key can reach ends at once, with the
  // screen it waited at. The timeout only keeps a broken build from hanging.
  for (std::vector<std::string> keys : {std::vector<std::string>{}, {"--keys", ""}}) {
    std::vector<std::string> args = {"20",       BinFolder() + "/vxrt", "--display",
                                     "headless", "--dump-screen",       "screen.txt"};
    args.insert(args.end(), keys.begin(), keys.end());
    auto run = RunProgram("/usr/bin/timeout", args, dir_.Str());
    EXPECT_EQ(run.exit_code, 3) << run.out;
    EXPECT_NE(dir_.Read("screen.txt").find("No points yet: A adds one."), std::string::npos);
    std::filesystem::remove(dir_.path() / "screen.txt");
  }
}

TEST_F(VxrtProcess, PlanRunsTheModuleAsAChildAndShowsItsRoute) {
  std::string vxrt = WithModuleDouble();
  ASSERT_EQ(RunProgram(vxrt, {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  auto plan = RunProgram(vxrt, {"plan"}, dir_.Str());
  EXPECT_EQ(plan.exit_code, 0) << plan.out;
  // The rows alone (output and messages come together here): nothing went
  // wrong, and the module's own "vxrt" line of --no-chain is not among them.
  EXPECT_EQ(plan.out,
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA\n"
            "2\t1504\tBATTLE GRO BTG\t45 44.86N\t122 35.50W\tBATTLE GROUND\tWA\n"
            "3\t1502\tSAN FRANC SFO\t37 37.14N\t122 22.50W\tSAN FRANCISCO\tCA\n");
  EXPECT_EQ(ReadBlock()->WsParam[100], 0);
}

TEST_F(VxrtProcess, AScreenSessionChainsToTheModuleAndBack) {
  std::string vxrt = WithModuleDouble();
  ASSERT_EQ(RunProgram(vxrt, {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  // W chains to the stand-in, which chains back with the route; the rest of
  // the keys (Alt-Q) then leave the worksheet, which saves the block.
  auto session = RunProgram(vxrt,
                            {"--display", "headless", "--virtual-clock", "--keys", "W{AltQ}",
                             "--dump-screen", "screen.txt"},
                            dir_.Str());
  EXPECT_EQ(session.exit_code, 0) << session.out;
  auto ws = ReadBlock();
  EXPECT_EQ(ws->RouteCount, 3);
  EXPECT_EQ(ws->RouteNavaid[2], 1504);
  EXPECT_NE(dir_.Read("screen.txt").find("Route: 1 point between departure and destination"),
            std::string::npos);
}

// Without the waypoint file (data disk #2 to the planner) the plan is not
// tried: the real planner would prompt for the disk. Every command says
// which library files are missing and where they were looked for.
TEST_F(VxrtProcess, MissingLibraryFilesAreToldAndPlanDoesNotAskForTheDisk) {
  dir_.Write("vx.ini", "[drives]\nD = nowhere\n");
  auto route = RunProgram("vxrt", {"route", "#1", "#3"}, dir_.Str());
  ASSERT_EQ(route.exit_code, 0);
  std::string missing =
      "vxrt: library files missing: D:vxwrnd.dat (looked for as D:vxwrnd.dat in nowhere)";
  for (const char* airways : {"vxvarl.dat", "vxva.dat", "vxjarl.dat", "vxja.dat"})
    missing += std::string(", D:") + airways + " (looked for as D:" + airways + " in nowhere)";
  missing += "\n";
  EXPECT_EQ(route.out, missing);
  auto plan = RunProgram("vxrt", {"plan"}, dir_.Str());
  EXPECT_EQ(plan.exit_code, 1);
  EXPECT_EQ(plan.out, missing +
                          "vxrt: cannot plan without data disk #2: D:vxwrnd.dat is not there "
                          "(vxrt set datapath=D: names the drive that holds it)\n");
  auto set = RunProgram("vxrt", {"set", "datapath=Q:"}, dir_.Str());
  EXPECT_EQ(set.exit_code, 0);
  EXPECT_NE(
      set.out.find("Q:vxwrnd.dat (looked for as Q:vxwrnd.dat; drive Q: is mapped to no folder)"),
      std::string::npos)
      << set.out;
  EXPECT_EQ(RunProgram("vxrt", {"plan"}, dir_.Str()).out.find("prompt"), std::string::npos);
}

// A block that cannot be written when L chains to the LORAN programmer: the
// worksheet stays with its rows and says why; Esc leaves without it, and so
// does a script that ends at the question. (R trying again is in-process.)
TEST_F(VxrtProcess, AChainWhoseBlockCannotBeSavedKeepsTheScreenAndSaysWhy) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  const std::string before = dir_.Read("worksheet.blk");
  auto session = [&](const std::string& keys) {
    // The block does not fit; the screen dump does.
    testing_support::FileSizeLimit full_disk(64 * 1024);
    return RunProgram("vxrt",
                      {"--display", "headless", "--virtual-clock", "--no-chain", "--dump-screen",
                       "screen.txt", "--keys", keys},
                      dir_.Str());
  };

  auto given_up = session("L{Esc}");
  EXPECT_EQ(given_up.exit_code, 1);
  EXPECT_NE(given_up.out.find("cannot save the worksheet block worksheet.blk: File too large"),
            std::string::npos)
      << given_up.out;
  std::string screen = dir_.Read("screen.txt");
  EXPECT_NE(screen.find("SEATTLE"), std::string::npos) << screen;  // the rows are still shown
  EXPECT_NE(screen.find("Worksheet block not saved: File too large. R: retry  Esc: leave unsaved"),
            std::string::npos)
      << screen;
  EXPECT_EQ(dir_.Read("worksheet.blk"), before);

  EXPECT_EQ(session("LR").exit_code, 1);  // tried again, failed again; the script ends there
  EXPECT_EQ(dir_.Read("worksheet.blk"), before);
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

// A damaged block: the rows are shown as they are, the bad values as safe
// ones, and what is saved back holds nothing the programs cannot read.
TEST_F(VxrtProcess, BadStoredValuesAreReplacedAndNotWrittenBack) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "#1504", "KSFO"}, dir_.Str()).exit_code, 0);
  auto ws = ReadBlock();
  ws->RouteNavaid[2] = std::numeric_limits<float>::quiet_NaN();
  ws->RouteCount = 150;
  ws->ColorText = std::numeric_limits<float>::quiet_NaN();
  dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(*ws));

  auto show = RunProgram("vxrt", {"show"}, dir_.Str());
  EXPECT_EQ(show.exit_code, 0) << show.out;
  EXPECT_EQ(show.out,
            "vxrt: Replaced in the worksheet block: RouteCount, RouteNavaid(2), ColorText\n"
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA\n"
            "2\t0\tBATTLE GRO BTG\t45 44.86N\t122 35.50W\tBATTLE GROUND\tWA\n"
            "3\t1502\tSAN FRANC SFO\t37 37.14N\t122 22.50W\tSAN FRANCISCO\tCA\n"
            "vxrt: data cycle unknown\n");

  auto session = RunProgram("vxrt",
                            {"--display", "headless", "--virtual-clock", "--keys", "{AltQ}",
                             "--dump-screen", "screen.txt"},
                            dir_.Str());
  EXPECT_EQ(session.exit_code, 0) << session.out;
  EXPECT_EQ(session.out,
            "vxrt: Replaced in the worksheet block: RouteCount, RouteNavaid(2), ColorText\n");
  std::string screen = dir_.Read("screen.txt");
  EXPECT_EQ(screen.find("9223372036854775808"), std::string::npos) << screen;
  ws = ReadBlock();
  EXPECT_EQ(ws->RouteCount, 3);
  EXPECT_EQ(ws->RouteNavaid[2], 0);
  EXPECT_EQ(ws->ColorText, 7);
  EXPECT_EQ(ws->RouteText[2][1], "BATTLE GRO BTG");
}

}  // namespace

namespace {

// An empty or damaged block: a command says what is wrong and how to start
// afresh; the screens start a fresh worksheet and keep the old file aside.
TEST_F(VxrtProcess, ADamagedBlockIsSetAsideForAFreshWorksheet) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  const std::string whole = dir_.Read("worksheet.blk");
  for (auto [bytes, what] :
       {std::pair{std::string(), "the file is empty"},
        std::pair{whole.substr(0, whole.size() / 2), "worksheet block is cut short"},
        std::pair{std::string("hello"), "not a worksheet block"}}) {
    dir_.Write("worksheet.blk", bytes);
    std::filesystem::remove(dir_.path() / "worksheet.blk.bad");
    auto show = RunProgram("vxrt", {"show"}, dir_.Str());
    EXPECT_EQ(show.exit_code, 1);
    EXPECT_EQ(show.out, std::string("vxrt: worksheet block worksheet.blk: ") + what +
                            "; vxrt without a command starts a fresh worksheet and keeps the old "
                            "file as worksheet.blk.bad\n");
    auto screens = RunProgram("vxrt",
                              {"--display", "headless", "--virtual-clock", "--keys", "{Wait 1}",
                               "--dump-screen", "screen.txt"},
                              dir_.Str());
    EXPECT_EQ(screens.exit_code, 3);
    EXPECT_NE(screens.out.find(std::string("vxrt: worksheet block worksheet.blk: ") + what +
                               ". A fresh worksheet; the old file is worksheet.blk.bad"),
              std::string::npos)
        << screens.out;
    EXPECT_EQ(dir_.Read("worksheet.blk.bad"), bytes);
    EXPECT_EQ(RunProgram("vxrt", {"show"}, dir_.Str()).exit_code, 0);
  }
}

}  // namespace

namespace {

// A script that runs out ends the worksheet as any other way out does: the
// rows kept, exit 3 telling the caller the script ended first.
TEST_F(VxrtProcess, AKeyScriptThatRunsOutKeepsTheRows) {
  auto run = RunProgram(
      "vxrt", {"--display", "headless", "--virtual-clock", "--keys", "AKSEA{Enter}AKSFO{Enter}"},
      dir_.Str());
  EXPECT_EQ(run.exit_code, 3) << run.out;
  auto show = RunProgram("vxrt", {"show"}, dir_.Str());
  EXPECT_NE(show.out.find("1\t1501\t"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("2\t1502\t"), std::string::npos) << show.out;
}

// The lock that keeps a second program out goes with the last program of the
// chain: nothing is left in the folder once every program has ended.
TEST_F(VxrtProcess, NoLockFileStaysAfterTheProgramsEnd) {
  std::string vxrt = WithModuleDouble();
  ASSERT_EQ(RunProgram(vxrt, {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram(vxrt, {"plan"}, dir_.Str()).exit_code, 0);
  ASSERT_EQ(
      RunProgram(vxrt, {"--display", "headless", "--virtual-clock", "--keys", "{AltQ}"}, dir_.Str())
          .exit_code,
      0);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "worksheet.blk.lock"));
}

}  // namespace

namespace {

// A plan that cannot save the block for its module says why, as the other
// commands do.
TEST_F(VxrtProcess, APlanOnAFullDiskSaysWhy) {
  std::string vxrt = WithModuleDouble();
  ASSERT_EQ(RunProgram(vxrt, {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  testing_support::ProgramResult plan;
  {
    testing_support::FileSizeLimit full_disk(64 * 1024);
    plan = RunProgram(vxrt, {"plan"}, dir_.Str());
  }
  EXPECT_EQ(plan.exit_code, 1);
  EXPECT_NE(plan.out.find("cannot save the worksheet block worksheet.blk: File too large"),
            std::string::npos)
      << plan.out;
}

}  // namespace
