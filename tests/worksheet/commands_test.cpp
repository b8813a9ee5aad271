#include "worksheet/commands/commands.h"

#include <gtest/gtest.h>

#include "worksheet_fixture.h"

namespace {

class CommandsTest : public worksheet_testing::WorksheetFixture {
 protected:
  worksheet::CommandOutcome Command(std::vector<std::string> args) {
    worksheet::WorksheetRun run(*machine_, *ws_, Host());
    return worksheet::RunCommand(run, args);
  }
};

TEST_F(CommandsTest, RouteSetsTheRowsAndShowPrintsThem) {
  auto route = Command({"route", "KSEA", "#1", "btg", "SAN FRANCISCO INTL"});
  EXPECT_EQ(route.exit_code, 0) << route.err;
  EXPECT_EQ(saves_, 1);
  auto show = Command({"show"});
  EXPECT_EQ(show.exit_code, 0);
  EXPECT_EQ(show.out,
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA\n"
            "2\t1\tSEA\t47 26.12N\t122 18.58W\tSEATTLE\tWA\n"
            "3\t1504\tBATTLE GRO BTG\t45 44.86N\t122 35.50W\tBATTLE GROUND\tWA\n"
            "4\t1502\tSAN FRANC SFO\t37 37.14N\t122 22.50W\tSAN FRANCISCO\tCA\n");
}

TEST_F(CommandsTest, ARouteWithAnUnknownOrAmbiguousPointChangesNothing) {
  Command({"route", "KSEA", "KSFO"});
  auto unknown = Command({"route", "KPDX", "NOWHERE"});
  EXPECT_EQ(unknown.exit_code, 1);
  EXPECT_EQ(unknown.err, "vxrt: NOWHERE: not in the library\n");
  // SEA is the VOR (the airport's code KSEA only ends in it); SEATTLE
  // begins three names.
  EXPECT_EQ(Command({"route", "SEA"}).exit_code, 0);
  EXPECT_EQ(RowNames(), "SEA");
  Command({"route", "KSEA", "KSFO"});
  auto several = Command({"route", "SEATTLE"});
  EXPECT_EQ(several.exit_code, 1);
  EXPECT_EQ(several.err,
            "vxrt: SEATTLE: 3 points fit; give the one meant as #N:\n"
            "  #1     VOR      SEA    SEATTLE VORTAC                    SEATTLE, WA\n"
            "  #1501  Airport  KSEA   SEATTLE-TACOMA INTL               SEATTLE, WA\n"
            "  #1505  Airport  KBFI   BOEING FIELD/KING COUNTY INTL     SEATTLE, WA\n");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SAN FRANC SFO");
  EXPECT_EQ(Command({"route"}).exit_code, 2);
  std::vector<std::string> hundred(101, "KSEA");
  hundred[0] = "route";
  EXPECT_EQ(Command(hundred).exit_code, 1);
}

// Without airway files a route string says so rather than that a point is
// off the airway.
TEST_F(CommandsTest, ARouteStringWithoutAirwayFilesSaysSo) {
  Command({"route", "KSEA", "KSFO"});
  auto refused = Command({"route", "KSEA SEA V23 BTG"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err.substr(0, 27), "vxrt: V23: the airway files");
  EXPECT_NE(refused.err.find("hold no Victor airways\n"), std::string::npos) << refused.err;
  EXPECT_EQ(Command({"route", "KSEA SEA DCT BTG"}).exit_code, 0);
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SEA BATTLE GRO BTG");
}

TEST_F(CommandsTest, ReverseTurnsTheRouteRoundAndSavesIt) {
  Command({"route", "KSEA", "btg", "KSFO"});
  saves_ = 0;
  auto reversed = Command({"reverse"});
  EXPECT_EQ(reversed.exit_code, 0) << reversed.err;
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(reversed.out, Command({"show"}).out);
  EXPECT_EQ(RowNames(), "SAN FRANC SFO BATTLE GRO BTG SEATTLE-T SEA");
  EXPECT_EQ(Command({"reverse", "now"}).exit_code, 2);
}

TEST_F(CommandsTest, SetChangesSettingsAllOrNone) {
  auto set = Command({"set", "adapter=cga", "printer=laser", "dme=yes", "vor=no", "airport=no",
                      "ndb=yes", "other=yes", "spacing=35", "datapath=D:\\"});
  EXPECT_EQ(set.exit_code, 0) << set.err;
  EXPECT_EQ(ws_->WsParam[15], 1);
  EXPECT_EQ(ws_->WsParam[40], 30);
  EXPECT_EQ(ws_->SelectOption, (std::array<std::string, 5>{"YES", "NO ", "NO ", "YES", "YES"}));
  EXPECT_EQ(ws_->VorSpacing, 35);
  EXPECT_EQ(ws_->DataPath, "D:\\");
  auto bad = Command({"set", "spacing=50", "printer=inkjet"});
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(bad.err, "vxrt: printer takes 10|20|30, or none|dot|laser, not \"inkjet\"\n");
  EXPECT_EQ(ws_->VorSpacing, 35);
  EXPECT_EQ(Command({"set", "colour=3"}).exit_code, 2);
  EXPECT_EQ(Command({"set", "spacing=40", "dme"}).exit_code, 2);
  EXPECT_EQ(ws_->VorSpacing, 35);
}

TEST_F(CommandsTest, SetAloneListsTheSettingsAndANameShowsOne) {
  Command({"set", "spacing=35"});
  auto all = Command({"set"});
  EXPECT_EQ(all.exit_code, 0) << all.err;
  // The worksheet's 19 and the navigation log's 9.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 28) << all.out;
  EXPECT_NE(all.out.find("\ntas          0                       true airspeed"), std::string::npos)
      << all.out;
  EXPECT_NE(all.out.find("adapter      2 EGA 640 x 350         0..4, or text|cga|ega|hercules\n"),
            std::string::npos)
      << all.out;
  EXPECT_NE(all.out.find("spacing      35                      1..999\n"), std::string::npos)
      << all.out;
  auto some = Command({"set", "SPACING", "backcolor"});
  EXPECT_EQ(some.out,
            "spacing      35                      1..999\n"
            "backcolor    1                       0..7\n");

  struct Case {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"set", "spacng"}, "vxrt: spacng: no such setting; did you mean spacing?\n"},
      {{"set", "adaptre=cga"}, "vxrt: adaptre: no such setting; did you mean adapter?\n"},
      {{"set", "colour=3"}, "vxrt: colour: no such setting (see vxrt --help)\n"},
  };
  for (const Case& c : cases) {
    auto bad = Command(c.args);
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_EQ(bad.err, c.err);
  }
}

TEST_F(CommandsTest, ANewDataPathLoadsTheLibraryFromThere) {
  dir_.Write("other/vxwrnd.dat",
             worksheet_testing::WaypointFile({worksheet_testing::SampleWaypoints()[2]}));
  machine_->dos().MapDrive('E', (dir_.path() / "other").string());
  EXPECT_EQ(Command({"set", "datapath=E:"}).exit_code, 0);
  EXPECT_EQ(ws_->LibraryCount[2], 1);
  EXPECT_EQ(ws_->WptName[1], "PORTLAND PDX");
  EXPECT_EQ(Command({"route", "KSEA"}).exit_code, 1);
}

TEST_F(CommandsTest, PlanRunsThePlannerAndTakesItsRouteBack) {
  Command({"route", "KSEA", "KSFO"});
  // A stand-in for vxaws in automatic mode: it checks what it was given and
  // hands back a route the way the planner does.
  module_double_ = [](common::WorksheetState& ws) {
    bool asked_right = ws.WsParam[5] == 0 && ws.WsParam[20] == 0 && ws.WsParam[100] == 0 &&
                       ws.WsParam[9] == 1 && ws.WsParam[10] == 2 && ws.WorksheetMark.size() >= 2;
    if (!asked_right) return;
    float route[] = {1501, 1504, 6002, 1502};
    ws.WsParam[100] = 4;
    for (int i = 0; i < 4; ++i) ws.WsParam[101 + i] = route[i];
  };
  auto plan = Command({"plan"});
  EXPECT_EQ(plan.exit_code, 0) << plan.err;
  EXPECT_EQ(modules_run_, "vxaws ");
  EXPECT_EQ(plan.out,
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA\n"
            "2\t1504\tBATTLE GRO BTG\t45 44.86N\t122 35.50W\tBATTLE GROUND\tWA\n"
            "3\t6002\tBASER\t42 30.00N\t122 54.00W\t\t\n"
            "4\t1502\tSAN FRANC SFO\t37 37.14N\t122 22.50W\tSAN FRANCISCO\tCA\n");
  EXPECT_EQ(plan.err, "") << "the rows are the result: nothing to complain of";
  EXPECT_EQ(ws_->WsParam[100], 0);

  // A number the library does not know is a problem, told on its own.
  module_double_ = [](common::WorksheetState& ws) {
    float route[] = {1501, 4999, 1502};
    ws.WsParam[100] = 3;
    for (int i = 0; i < 3; ++i) ws.WsParam[101 + i] = route[i];
  };
  plan = Command({"plan"});
  EXPECT_EQ(plan.exit_code, 0) << plan.err;
  EXPECT_EQ(plan.out.substr(0, 2), "1\t");
  EXPECT_EQ(plan.err,
            "vxrt: Route: 0 points between departure and destination; 1 unknown number left out\n");
}

TEST_F(CommandsTest, PlanFailuresAreMessages) {
  EXPECT_EQ(Command({"plan"}).err, "vxrt: The route needs a departure and a destination\n");
  Command({"route", "KSEA", "KSFO"});
  auto no_module = Command({"plan"});
  EXPECT_EQ(no_module.exit_code, 1);
  EXPECT_EQ(no_module.err, "vxrt: no module here\n");
  module_double_ = [](common::WorksheetState&) {};  // nothing found
  auto nothing = Command({"plan"});
  EXPECT_EQ(nothing.exit_code, 1);
  EXPECT_EQ(nothing.err, "vxrt: vxaws handed no route back\n");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SAN FRANC SFO");
  // Every kind switched off by the pilot: nothing could be planned, and the
  // planner is not started.
  ASSERT_EQ(Command({"set", "dme=no", "vor=no", "airport=no", "ndb=no", "other=no"}).exit_code, 0);
  modules_run_.clear();
  auto all_off = Command({"plan"});
  EXPECT_EQ(all_off.exit_code, 1);
  EXPECT_EQ(all_off.err, "vxrt: all waypoint kinds are off: O Options\n");
  EXPECT_EQ(modules_run_, "");
}

TEST_F(CommandsTest, UnknownCommandsAndStrayArguments) {
  EXPECT_EQ(Command({"fly"}).exit_code, 2);
  EXPECT_EQ(Command({"show", "all"}).exit_code, 2);
  EXPECT_EQ(Command({"SHOW"}).exit_code, 0);
}

}  // namespace
