// vxazl as the worksheet starts it: the block file, chaining, the screen dump.
#include <gtest/gtest.h>

#include "common/worksheet_block.h"
#include "loran/route_set_record.h"
#include "support/run_program.h"
#include "support/simulator_process.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

class VxazlProcess : public ::testing::Test {
 protected:
  // A planning folder: the block and the LORAN files are the folder's own.
  VxazlProcess() { dir_.Write("vx.ini", ""); }
  void WriteBlock(float request, float position) {
    common::WorksheetState ws;
    ws.WorksheetMark = "VX";
    ws.RouteCount = 2;
    ws.RouteText[1][1] = "KSEA";
    ws.RouteText[2][1] = "KPDX";
    ws.RouteNavaid[1] = 2001;
    ws.RouteNavaid[2] = 2002;
    ws.WsParam[20] = request;
    ws.WsParam[4] = position;
    ws.WorksheetOwn = {1, 2, 3};
    dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(ws));
  }
  std::unique_ptr<common::WorksheetState> ReadBlock() {
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
    EXPECT_TRUE(ws) << error;
    return ws;
  }
  testing_support::ProgramResult Run(const std::string& keys) {
    return RunProgram("vxazl",
                      {"--display", "headless", "--virtual-clock", "--dump-screen", "screen.txt",
                       "--no-chain", "--keys", keys},
                      dir_.Str());
  }
  TempDir dir_;
};

TEST_F(VxazlProcess, StartedByHandItSaysWhatItIsAndStillWorks) {
  auto result = Run("{AltQ}");
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(result.out,
            "vxazl: the LORAN programmer, started by the worksheet (vxrt, then L); no points here\n"
            "vxrt\n");
  WriteBlock(0, 0);
  EXPECT_EQ(Run("{AltQ}").out, "vxrt\n");  // from the worksheet: nothing to say
}

TEST_F(VxazlProcess, ARecallGoesToTheWorksheetAndTheNextStartBringsTheRoutesBack) {
  loran::RouteTableType routes{};
  routes[1][1] = 2;
  routes[1][2] = 1;
  dir_.Write("vxazl.dat",
             std::string(3 * 400, '\0') + loran::BuildRouteSetRecord({}, routes, "Columbia"));
  WriteBlock(0, 0);
  auto result = Run("R4{Enter}");
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(result.out, "vxrt\n");
  auto ws = ReadBlock();
  EXPECT_EQ(ws->WsParam[20], 80);
  EXPECT_EQ(ws->WsParam[4], 4);
  EXPECT_EQ(ws->RouteCount, 0);
  EXPECT_EQ(ws->RouteNavaid[1], 0);
  EXPECT_EQ(ws->WorksheetOwn, (std::vector<uint8_t>{1, 2, 3}));

  // The worksheet rebuilt its rows and chains back with 80 still set.
  WriteBlock(80, 4);
  result = Run("{Esc}");
  EXPECT_EQ(result.out, "vxrt\n");
  EXPECT_EQ(ReadBlock()->WsParam[20], 0);
  std::string screen = dir_.Read("screen.txt");
  EXPECT_NE(screen.find("│2 KSEA"), std::string::npos) << screen;
  EXPECT_NE(screen.find("│1 KPDX"), std::string::npos) << screen;
}

// The user's way to try the export: the simulator's pseudo-terminal as COM1.
TEST_F(VxazlProcess, ExportsThroughCom1ToTheSimulator) {
  testing_support::SimulatorProcess rxsim({"--log", dir_.Str() + "/commands"});
  ASSERT_FALSE(rxsim.path().empty());
  WriteBlock(0, 0);
  auto ws = ReadBlock();
  ws->RouteText[1][2] = "47 26.98";
  ws->RouteText[1][3] = "122 18.56";
  ws->RouteText[2][2] = "45 35.32";
  ws->RouteText[2][3] = "122 35.81";
  dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(*ws));
  auto result = RunProgram("vxazl",
                           {"--display", "headless", "--no-chain", "--keys", "XN{AltQ}", "--set",
                            "serial.com1=device:" + rxsim.path()},
                           dir_.Str());
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(dir_.Read("commands"),
            "SDSPL,4726.98,N,12218.56,W,001\nSDSPL,4535.32,N,12235.81,W,002\nSDSEM,02\n");
}

}  // namespace
