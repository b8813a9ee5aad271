#include <gtest/gtest.h>

#include "worksheet/commands/commands.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet_fixture.h"

namespace {

class NavlogCommandTest : public worksheet_testing::WorksheetFixture {
 protected:
  worksheet::CommandOutcome Command(std::vector<std::string> args) {
    worksheet::WorksheetRun run(*machine_, *ws_, Host());
    return worksheet::RunCommand(run, args);
  }
  navlog::NavlogSettings Settings() const { return worksheet::NavlogSettingsOf(*ws_); }
};

TEST_F(NavlogCommandTest, SettingsFromSetGoIntoTheLogAndItsCsv) {
  ASSERT_EQ(Command({"route", "KSEA", "BTG", "KSFO"}).exit_code, 0);
  auto set = Command({"set", "tas=120", "wind=270/25", "fuel=9.5", "onboard=40", "reserve=45",
                      "date=2026-12-25", "wind.2=300/40", "spacing=40"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  EXPECT_EQ(ws_->VorSpacing, 40);  // the others' settings beside them
  EXPECT_EQ(Settings().true_airspeed, 120);
  EXPECT_EQ(LegWind(2), (navlog::Wind{300, 40}));

  auto csv = Command({"navlog", "--csv"});
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  EXPECT_EQ(csv.err, "");
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "from,to,airway,mea_ft,tc,var,mc,wca,th,mh,dist_nm,cum_nm,rem_nm,gs_kt,ete_min,cum_min,"
            "fuel,cum_fuel,alt_ft,freq,eta,oat_c,wind_dir,wind_kt");
  EXPECT_NE(csv.out.find("\nSEATTLE-T SEA,BATTLE GRO BTG,,,"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find("\nBATTLE GRO BTG,SAN FRANC SFO,,,"), std::string::npos) << csv.out;

  auto table = Command({"navlog"});
  ASSERT_EQ(table.exit_code, 0);
  EXPECT_EQ(table.out.substr(0, table.out.find('\n')),
            "TAS 120 kt, wind 270/25, burn 9.5/h, on board 40.0, reserve 45 min, 2026-12-25");
  EXPECT_NE(table.out.find(" 270/25 "), std::string::npos);
  EXPECT_NE(table.out.find(" 300/40 "), std::string::npos);  // leg 2's own wind
}

TEST_F(NavlogCommandTest, ABadSettingChangesNoneOfThem) {
  ASSERT_EQ(Command({"set", "tas=100"}).exit_code, 0);
  auto bad = Command({"set", "tas=150", "spacing=30", "wind=270"});
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(bad.err, "vxrt: wind takes DIR/SPEED, as 270/25 (degrees true, knots), not \"270\"\n");
  EXPECT_EQ(Settings().true_airspeed, 100);
  EXPECT_NE(ws_->VorSpacing, 30);
  EXPECT_EQ(Command({"set", "wind.0=270/10"}).exit_code, 2);
}

TEST_F(NavlogCommandTest, TheSettingsOutliveEditsOfTheRowsAndMarks) {
  ASSERT_EQ(Command({"route", "KSEA", "KPDX", "KSFO"}).exit_code, 0);
  ASSERT_EQ(Command({"set", "tas=140", "wind.1=090/10"}).exit_code, 0);
  worksheet::WorksheetRun run(*machine_, *ws_, Host());
  run.Start();
  run.rows().MarkDeparture(2);
  EXPECT_EQ(Settings().true_airspeed, 140);
  EXPECT_EQ(LegWind(1), (navlog::Wind{90, 10}));
  EXPECT_EQ(run.rows().Departure(), 2);
}

TEST_F(NavlogCommandTest, ADateOutsideTheModelWarnsBesideTheCsvAndInTheTable) {
  ASSERT_EQ(Command({"route", "KSEA", "KSFO"}).exit_code, 0);
  ASSERT_EQ(Command({"set", "date=2031-01-01"}).exit_code, 0);
  auto csv = Command({"navlog", "--csv"});
  EXPECT_EQ(csv.exit_code, 0);
  EXPECT_NE(csv.err.find("vxrt: Warning: 2031-01-01 is outside WMM2025"), std::string::npos)
      << csv.err;
  EXPECT_EQ(csv.out.find("Warning"), std::string::npos);
  EXPECT_NE(Command({"navlog"}).out.find("Warning: 2031-01-01"), std::string::npos);
}

TEST_F(NavlogCommandTest, NeedsTwoRowsAndTakesOnlyCsv) {
  ASSERT_EQ(Command({"route", "KSEA"}).exit_code, 0);
  auto one = Command({"navlog"});
  EXPECT_EQ(one.exit_code, 1);
  EXPECT_EQ(one.err, "vxrt: The navigation log needs two rows or more\n");
  EXPECT_EQ(Command({"navlog", "--html"}).exit_code, 2);
  std::string help = worksheet::CommandHelp();
  for (const char* word :
       {"navlog [--csv]", "    tas ", "    wind.N ", "    reserve ", "    date "})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST_F(NavlogCommandTest, ALegsWindStaysWithItsTwoPointsAndGoesWithThem) {
  ASSERT_EQ(Command({"route", "KSEA", "BTG", "KSFO"}).exit_code, 0);
  ASSERT_EQ(Command({"set", "wind=270/25", "wind.2=300/40", "alt.2=FL085"}).exit_code, 0);
  struct Step {
    std::vector<std::string> command;
    const char* note;  // on standard error
    int leg;           // where BTG-KSFO is now, 0: gone
  } steps[] = {
      // A point in front: BTG-KSFO is leg 3 now, and keeps its wind.
      {{"route", "#1", "KSEA", "BTG", "KSFO"}, "", 3},
      {{"set", "tas=120"}, "", 3},
      // Turned round, there is no BTG-KSFO: said once, then forgotten.
      {{"reverse"}, "vxrt: leg winds and altitudes dropped: 3 BTG-KSFO (the route changed)\n", 0},
      {{"reverse"}, "", 0},
  };
  for (const Step& step : steps) {
    auto outcome = Command(step.command);
    SCOPED_TRACE(step.command.front());
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
    EXPECT_EQ(outcome.err, step.note);
    for (int leg = 1; leg <= 3; ++leg)
      EXPECT_EQ(LegWind(leg), (leg == step.leg ? navlog::Wind{300, 40} : navlog::Wind{270, 25}))
          << leg;
  }
  EXPECT_TRUE(Settings().legs.empty());
}

TEST_F(NavlogCommandTest, SettingsReadBackAndALegTheRouteHasNotIsRefused) {
  ASSERT_EQ(Command({"route", "KSEA", "KSFO"}).exit_code, 0);
  auto refused = Command({"set", "wind.7=200/10"});
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_EQ(refused.err, "vxrt: wind.7: the route has 1 leg\n");
  EXPECT_EQ(Command({"set", "wind.1"}).out, "wind.1       route                   \n");
  ASSERT_EQ(Command({"set", "tas=120", "wind.1=300/40", "dep=14:30", "alt=6500"}).exit_code, 0);
  auto read = Command({"set", "tas", "WIND.1", "dep", "alt", "spacing"});
  EXPECT_EQ(read.exit_code, 0) << read.err;
  EXPECT_EQ(read.out.substr(0, read.out.find("spacing")),
            "tas          120                     \n"
            "wind.1       300/40                  \n"
            "dep          1430Z                   \n"
            "alt          6500                    \n");
  EXPECT_EQ(Command({"set", "wind.3"}).err, "vxrt: wind.3: the route has 1 leg\n");
  EXPECT_NE(Command({"set"}).out.find("\nwind.1       300/40 "), std::string::npos);
}

}  // namespace
