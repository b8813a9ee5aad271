#include "common/worksheet_block.h"

#include <gtest/gtest.h>

namespace {

using common::WorksheetState;

std::unique_ptr<WorksheetState> Sample() {
  auto ws = std::make_unique<WorksheetState>();
  ws->VorIdent[1] = "SEA";
  ws->VorIdent[1500] = "LAX";
  ws->WptName[3000] = "KSFO SAN FRA";
  ws->UserWptName[1] = "HOME FIELD";
  ws->IntersectionName[3999] = "ZZZZZ";
  ws->WsParam[0] = -1.5f;
  ws->WsParam[20] = 99;
  ws->WsParam[203] = 1e-7f;
  ws->RouteNavaid[100] = 4501;
  ws->RouteText[1][1] = "KSEA";
  ws->RouteText[100][8] = "WA";
  ws->DataPath = "D:\\VXDATA\\";
  ws->ColorBorder = 4;
  ws->MonitorKind = 3;
  ws->SelectOption = {"YES", "NO ", "NO", "YES", "NO "};
  ws->VorSpacing = 55.5f;
  ws->LibraryCount = {0, 1067, 3000, 0};
  ws->RouteCount = 99;
  ws->VorPos[1500] = {33.9425f, 118.408f};
  ws->IntersectionPos[3999] = {-12.5f, -170.25f};
  ws->OwnerName = "J. PILOT";
  ws->WorksheetMark = "VX";
  ws->WorksheetOwn = {1, 2, 3, 0, 255};
  return ws;
}

TEST(WorksheetBlock, EveryFieldSurvivesTheRoundTrip) {
  auto ws = Sample();
  std::string bytes = common::EncodeWorksheetBlock(*ws);
  std::string error;
  std::unique_ptr<WorksheetState> back = common::DecodeWorksheetBlock(bytes, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(common::EncodeWorksheetBlock(*back), bytes);
  EXPECT_EQ(back->SelectOption[1], "NO ");  // the trailing blank is kept
  EXPECT_EQ(back->SelectOption[2], "NO");
  EXPECT_EQ(back->WptName[3000], "KSFO SAN FRA");
  EXPECT_EQ(back->VorPos[1500][1], 118.408f);
  EXPECT_EQ(back->WsParam[203], 1e-7f);
  EXPECT_EQ(back->WorksheetOwn, ws->WorksheetOwn);
  EXPECT_EQ(back->RouteCount, 99);
}

TEST(WorksheetBlock, DamagedFilesAreRefused) {
  std::string bytes = common::EncodeWorksheetBlock(*Sample());
  std::string error;
  EXPECT_FALSE(common::DecodeWorksheetBlock(bytes.substr(0, bytes.size() - 1), error));
  EXPECT_EQ(error, "worksheet block is cut short");
  EXPECT_FALSE(common::DecodeWorksheetBlock("hello", error));
  EXPECT_EQ(error, "not a worksheet block");
  bytes[8] = 9;  // version
  EXPECT_FALSE(common::DecodeWorksheetBlock(bytes, error));
  EXPECT_FALSE(common::DecodeWorksheetBlock("", error));
}

TEST(WorksheetBlock, OverlongTextsAreCutToTheirWidth) {
  WorksheetState ws;
  ws.VorIdent[5] = "ABCDEF";
  ws.RouteText[1][1] = std::string(40, 'x');
  std::string error;
  auto back = common::DecodeWorksheetBlock(common::EncodeWorksheetBlock(ws), error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->VorIdent[5], "ABC");
  EXPECT_EQ(back->RouteText[1][1], std::string(32, 'x'));
}

}  // namespace
