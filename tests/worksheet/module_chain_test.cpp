// The worksheet's side of chaining: what it sets before it starts a module
// and what it does with what the module leaves.
#include "worksheet/chain/module_chain.h"

#include <gtest/gtest.h>

#include "worksheet/chain/route_set_file.h"
#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

class ModuleChainTest : public worksheet_testing::WorksheetFixture {
 protected:
  // KSEA to KSFO, as the pilot would have typed it.
  void SeattleToSanFrancisco() { RunScreens("AKSEA{Enter}AKSFO{Enter}"); }

  // A route as vxaws hands it back.
  void HandBack(std::vector<float> numbers) {
    ws_->WsParam[100] = static_cast<float>(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) ws_->WsParam[101 + i] = numbers[i];
  }

  // A LORAN route set file with the given library numbers at position p.
  void WriteRouteSet(int p, std::vector<int16_t> numbers) {
    std::string file(static_cast<size_t>(p) * 400, '\0');
    for (size_t i = 0; i < numbers.size(); ++i) {
      file[(p - 1) * 400 + 2 * i] = static_cast<char>(numbers[i] & 0xFF);
      file[(p - 1) * 400 + 2 * i + 1] = static_cast<char>((numbers[i] >> 8) & 0xFF);
    }
    dir_.Write("vxazl.dat", file);
  }
};

TEST_F(ModuleChainTest, BeforeTheChainEverythingTheModulesReadIsSet) {
  RunScreens("AKPDX{Enter}AKSEA{Enter}AKSFO{Enter}{Home}{Down}S");
  ws_->WsParam[100] = 7;  // left from an earlier run
  Outcome o = RunScreens("W");
  EXPECT_EQ(o.chained, "vxaws");
  EXPECT_EQ(ws_->WsParam[5], 0);
  EXPECT_EQ(ws_->WsParam[20], 0);
  EXPECT_EQ(ws_->WsParam[9], 2);
  EXPECT_EQ(ws_->WsParam[10], 3);
  EXPECT_FLOAT_EQ(ws_->WsParam[30], 47.4490F);
  EXPECT_FLOAT_EQ(ws_->WsParam[31], 122.3093F);
  EXPECT_FLOAT_EQ(ws_->WsParam[32], 37.6190F);
  EXPECT_FLOAT_EQ(ws_->WsParam[33], 122.3750F);
  EXPECT_EQ(ws_->WsParam[100], 0);
  EXPECT_GE(ws_->WorksheetMark.size(), 2u);
  EXPECT_EQ(ws_->RouteCount, 3);
  EXPECT_EQ(ws_->LibraryCount, (std::array<float, 4>{0, 3, 5, 1}));
  EXPECT_EQ(ws_->IntersectionName[1], "ALDER");
  // A new worksheet's settings.
  EXPECT_EQ(ws_->DataPath, "D:");
  EXPECT_EQ(ws_->SelectOption, (std::array<std::string, 5>{"NO ", "YES", "YES", "NO ", "NO "}));
  EXPECT_EQ(ws_->VorSpacing, 60);
  EXPECT_EQ(ws_->WsParam[15], 2);
  EXPECT_EQ(ws_->WsParam[40], 10);
  EXPECT_EQ(ws_->ColorBarBack, 3);
}

TEST_F(ModuleChainTest, EachCommandKeyStartsItsModule) {
  struct Case {
    std::string key, program;
    float mode, request;
  } cases[] = {{"W", "vxaws", 0, 0},
               {"I", "vxaws", 1, 0},
               {"V", "vxaws", 1, 1},
               {"L", "vxazl", 0, 0}};  // the selection mode: left as it was
  for (const Case& c : cases) {
    ws_ = std::make_unique<common::WorksheetState>();
    Outcome o = RunScreens("AKSEA{Enter}AKSFO{Enter}" + c.key);
    EXPECT_EQ(o.chained, c.program) << c.key;
    EXPECT_EQ(ws_->WsParam[5], c.mode) << c.key;
    EXPECT_EQ(ws_->WsParam[20], c.request) << c.key;
  }
}

TEST_F(ModuleChainTest, ThePlannerNeedsADepartureBeforeADestination) {
  Outcome one = RunScreens("AKSEA{Enter}W");
  EXPECT_EQ(one.chained, "");
  EXPECT_EQ(Row(*machine_, 24), "The route needs a departure and a destination");
  Outcome reversed = RunScreens("AKSFO{Enter}S{Home}EV");
  EXPECT_EQ(reversed.chained, "");
  EXPECT_EQ(Row(*machine_, 24), "The destination must come after the departure");
  EXPECT_EQ(RunScreens("L").chained, "vxazl");  // the LORAN programmer takes any rows
}

TEST_F(ModuleChainTest, UndoBringsBackWhatAReturnedRouteReplaced) {
  RunScreens("AKSEA{Enter}AOAK{Enter}AKSFO{Enter}");
  HandBack({1501, 6001, 1504, 1502});
  RunScreens("U");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA OAK SAN FRANC SFO");
  EXPECT_EQ(Row(*machine_, 24), "A change of the rows is undone (Y makes it again)");
  // Taken once all the same: the next start has nothing to take or undo.
  RunScreens("U");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA OAK SAN FRANC SFO");
  EXPECT_EQ(Row(*machine_, 24), "Nothing to undo");
}

TEST_F(ModuleChainTest, AReturnedRouteReplacesTheRowsBetweenDepartureAndDestination) {
  RunScreens(
      "AKPDX{Enter}AKSEA{Enter}AOAK{Enter}AKSFO{Enter}AHOM{Enter}{Home}{Down}S{Down}{Down}E");
  // As vxaws hands it back: departure first, destination last, an
  // intersection (6001) among them.
  HandBack({1501, 1, 6001, 1504, 1502});
  Outcome o = RunScreens("");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(RowNames(),
            "PORTLAND PDX SEATTLE-T SEA SEA ALDER BATTLE GRO BTG SAN FRANC SFO HOME STRIP HOM");
  EXPECT_EQ(ws_->RouteNavaid[4], 6001);
  EXPECT_EQ(ws_->RouteText[4][2], "46 00.00");
  EXPECT_EQ(ws_->WsParam[100], 0);  // taken once
  EXPECT_EQ(saves_, 1);             // and saved at once
  EXPECT_EQ(Row(*machine_, 24), "Route: 3 points between departure and destination; U undoes it");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 2, destination row 6, 7 rows");
  RunScreens("");
  EXPECT_EQ(ws_->RouteCount, 7);
}

TEST_F(ModuleChainTest, UnknownNumbersInAReturnedRouteAreLeftOutAndSaid) {
  RunScreens("AKSEA{Enter}AKSFO{Enter}");
  HandBack({1501, 4, 2, 1600, 7000, 1502});  // 4, 1600: beyond the library; 7000 no intersection
  RunScreens("");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA OAK SAN FRANC SFO");
  EXPECT_EQ(Row(*machine_, 24),
            "Route: 1 point between departure and destination; 3 unknown numbers left out");
  ws_->WsParam[100] = 5000;  // a damaged count reads no further than the table
  RunScreens("");
  EXPECT_EQ(ws_->WsParam[100], 0);
}

TEST_F(ModuleChainTest, AltQChangesNothing) {
  RunScreens("AKSEA{Enter}AKSFO{Enter}");
  ws_->WsParam[20] = 99;
  HandBack({1501, 1, 1502});  // not taken: 99 returns nothing
  Outcome o = RunScreens("");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SAN FRANC SFO");
  EXPECT_EQ(saves_, 0);
}

TEST_F(ModuleChainTest, ARecalledLoranSetRebuildsTheRowsAndGoesBackToTheProgrammer) {
  RunScreens("AKSEA{Enter}");
  // vxazl empties the rows, sets 80 and the position, and chains here.
  ws_->RouteCount = 0;
  ws_->WsParam[20] = 80;
  ws_->WsParam[4] = 3;
  WriteRouteSet(3, {1502, 0, 1, 4501, 6002});
  Outcome o = RunScreens("");
  EXPECT_EQ(o.chained, "vxazl");
  EXPECT_EQ(ws_->WsParam[20], 80);
  EXPECT_EQ(ws_->WsParam[4], 3);
  EXPECT_EQ(ws_->RouteCount, 5);
  // Row 2 held a point without a library number: it keeps its place, empty,
  // since the set's LORAN routes name points by row.
  EXPECT_EQ(RowNames(), "SAN FRANC SFO  SEA HOME STRIP HOM BASER");
  EXPECT_EQ(ws_->RouteNavaid[2], 0);
  EXPECT_EQ(ws_->WsParam[9], 1);
  EXPECT_EQ(ws_->WsParam[10], 5);
}

TEST_F(ModuleChainTest, ARecallOfAMissingSetStillGoesBack) {
  RunScreens("AKSEA{Enter}");
  ws_->WsParam[20] = 80;
  ws_->WsParam[4] = 12;  // beyond the end of the file
  WriteRouteSet(3, {1502});
  EXPECT_EQ(RunScreens("").chained, "vxazl");
  EXPECT_EQ(ws_->RouteCount, 0);
  std::filesystem::remove(dir_.path() / "vxazl.dat");
  EXPECT_EQ(RunScreens("").chained, "vxazl");
  EXPECT_EQ(ws_->RouteCount, 0);
}

TEST_F(ModuleChainTest, RouteSetFileReadsSixteenBitNumbers) {
  WriteRouteSet(2, {1, -1, 4500, 0, 9999});
  std::array<int, 101> p = worksheet::ReadRouteSetPoints(*machine_, 2);
  EXPECT_EQ(p[1], 1);
  EXPECT_EQ(p[2], -1);
  EXPECT_EQ(p[3], 4500);
  EXPECT_EQ(p[5], 9999);
  EXPECT_EQ(p[100], 0);
  EXPECT_EQ(worksheet::ReadRouteSetPoints(*machine_, 41)[1], 0);
  dir_.Write("vxazl.dat", std::string(401, '\x01'));  // record 2 cut after one byte
  EXPECT_EQ(worksheet::ReadRouteSetPoints(*machine_, 2)[1], 0);
}

}  // namespace
