#include "worksheet/screens/navlog_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/printer_type.h"
#include "worksheet/commands/commands.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

// Backspaces over the value an entry starts with.
std::string Rubout(int characters) {
  std::string keys;
  for (int i = 0; i < characters; ++i) keys += "{Bksp}";
  return keys;
}

class NavlogScreenTest : public worksheet_testing::WorksheetFixture {
 protected:
  void Route(std::vector<std::string> points) {
    points.insert(points.begin(), "route");
    worksheet::WorksheetRun run(*machine_, *ws_, Host());
    ASSERT_EQ(worksheet::RunCommand(run, points).exit_code, 0);
    navlog::NavlogSettings s;
    s.true_airspeed = 120;
    s.wind = {270, 25};
    s.fuel_per_hour = 10;
    s.fuel_on_board = 40;
    s.date = navlog::FlightDate{2026, 12, 25};
    worksheet::StoreNavlogSettings(*ws_, s);
  }
  // A machine whose printer takes capacity bytes.
  std::shared_ptr<std::string> UsePrinter(size_t capacity) {
    auto printer = std::make_unique<testing_support::FakePrinter>(capacity);
    std::shared_ptr<std::string> received = printer->received();
    machine_ = testing_support::MakeMachine(std::move(printer));
    machine_->dos().MapDrive('D', (dir_.path() / "data").string());
    return received;
  }
  navlog::NavlogSettings Settings() const { return worksheet::NavlogSettingsOf(*ws_); }
};

TEST_F(NavlogScreenTest, NShowsTheLegsWithTheCursorLegHighlighted) {
  Route({"KSEA", "BTG", "KSFO"});
  EXPECT_TRUE(RunScreens("N").keys_ran_out);
  EXPECT_EQ(Row(*machine_, 1), std::string(26, ' ') + "N A V I G A T I O N   L O G");
  EXPECT_EQ(Row(*machine_, 2),
            "TAS 120 kt, wind 270/25, burn 10.0/h, on board 40.0, reserve 45 min, 2026-12-25");
  EXPECT_EQ(Row(*machine_, 3), "Cruise none VFR, departure none");
  EXPECT_EQ(Row(*machine_, 4),
            "Leg From           To             Airway   MEA   Alt   TC Var  MC WCA  TH  MH");
  EXPECT_EQ(Row(*machine_, 5),
            "Freq   Wind   OAT  GS   Dist So far Remain   ETE So far   ETA  Fuel So far");
  EXPECT_EQ(Row(*machine_, 6).substr(0, 33), "  1 SEATTLE-T SEA  BATTLE GRO BTG");
  EXPECT_EQ(Row(*machine_, 7).substr(0, 17), "116.60 270/25    ");  // BTG's frequency
  EXPECT_EQ(Row(*machine_, 8).substr(0, 33), "  2 BATTLE GRO BTG SAN FRANC SFO ");
  EXPECT_EQ(Row(*machine_, 9).substr(0, 17), "       270/25    ");
  EXPECT_EQ(Row(*machine_, 10), "");
  EXPECT_EQ(Row(*machine_, 20).substr(0, 6), "Total ");
  EXPECT_EQ(Row(*machine_, 21).substr(0, 14), "Fuel on board ");
  EXPECT_EQ(Row(*machine_, 23), "A Altitude  H Leg alt  V VFR/IFR  C Dep time  K PDF" +
                                    std::string(16, ' ') + "Legs 1-2 of 2");
  EXPECT_EQ(Row(*machine_, 25),
            " T TAS  W Wind  L Leg  B Aloft  F Burn  O Fuel  R Reserve  D Date  P Print  Esc");
  // Both lines of the cursor leg in the bar colours, the next leg's not.
  EXPECT_EQ(machine_->video().Attr(5, 0), pc::TextVideo::Attribute(0, 3));
  EXPECT_EQ(machine_->video().Attr(6, 0), pc::TextVideo::Attribute(0, 3));
  EXPECT_EQ(machine_->video().Attr(7, 0), pc::TextVideo::Attribute(14, 1));
}

TEST_F(NavlogScreenTest, SettingsChangeInPlaceAndABadOneIsRefused) {
  Route({"KSEA", "BTG", "KSFO"});
  RunScreens("NT" + Rubout(3) + "150{Enter}{Down}L300/40{Enter}D" + Rubout(10) + "{Enter}");
  EXPECT_EQ(Settings().true_airspeed, 150);
  EXPECT_EQ(LegWind(2), (navlog::Wind{300, 40}));
  EXPECT_EQ(LegWind(1), (navlog::Wind{270, 25}));
  EXPECT_FALSE(Settings().date);  // empty: today
  EXPECT_EQ(Row(*machine_, 2).substr(0, 11), "TAS 150 kt,");
  EXPECT_EQ(Row(*machine_, 9).substr(0, 17), "       300/40    ");

  RunScreens("NW" + Rubout(6) + "270{Enter}");
  EXPECT_EQ(Row(*machine_, 24),
            "wind takes DIR/SPEED, as 270/25 (degrees true, knots), not \"270\"");
  EXPECT_EQ(Settings().wind, (navlog::Wind{270, 25}));
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);

  RunScreens("N{Down}L" + Rubout(6) + "{Enter}");  // empty: the route's wind again
  EXPECT_EQ(LegWind(2), (navlog::Wind{270, 25}));

  // The value shown is replaced by the first character typed, not added to.
  RunScreens("NT120{Enter}W300/15{Enter}");
  EXPECT_EQ(Settings().true_airspeed, 120);
  EXPECT_EQ(Settings().wind, (navlog::Wind{300, 15}));
}

TEST_F(NavlogScreenTest, AltitudeRulesAndDepartureChangeHereToo) {
  // Both legs a little east of south, magnetic: odd thousands + 500.
  Route({"KSEA", "BTG", "KSFO"});
  RunScreens("NA5500{Enter}{Down}H6500{Enter}C2330Z{Enter}");
  EXPECT_EQ(Settings().altitude_ft, 5500);
  EXPECT_EQ(Settings().departure, 23 * 60 + 30);
  EXPECT_EQ(Row(*machine_, 3), "Cruise 5500 ft VFR, departure 23:30Z");
  EXPECT_EQ(Row(*machine_, 6).substr(46, 7), "  5500 ");
  EXPECT_EQ(Row(*machine_, 8).substr(46, 7), "  6500!");
  EXPECT_EQ(Row(*machine_, 7).substr(55, 6), " 00:24") << Row(*machine_, 7);
  EXPECT_TRUE(Row(*machine_, 20).ends_with(", arrival 04:32Z +1")) << Row(*machine_, 20);
  EXPECT_EQ(Row(*machine_, 22).substr(0, 27), "leg 2: 6500 is westbound; M");

  RunScreens("NV");  // under IFR neither is a cruising altitude
  EXPECT_EQ(Settings().rules, navlog::FlightRules::kIfr);
  EXPECT_EQ(Row(*machine_, 3), "Cruise 5500 ft IFR, departure 23:30Z");
  EXPECT_EQ(Row(*machine_, 22), "2 warnings: ! marks their legs, P prints them all");

  RunScreens("NA" + Rubout(4) + "{Enter}{Down}H" + Rubout(4) + "{Enter}C" + Rubout(5) +
             "{Enter}");  // empty: none, the route's, none
  EXPECT_FALSE(Settings().altitude_ft);
  EXPECT_FALSE(Settings().departure);
  EXPECT_TRUE(Settings().legs.empty());
}

TEST_F(NavlogScreenTest, ALegsWindFollowsTheEditsOfItsRows) {
  Route({"KSEA", "BTG", "KSFO"});
  RunScreens("N{Down}L300/40{Enter}");
  // Turned round and back, BTG-KSFO is leg 2 again with its wind.
  RunScreens("RN{Esc}RN");
  EXPECT_EQ(Row(*machine_, 9).substr(0, 17), "       300/40    ");
  EXPECT_EQ(Row(*machine_, 22), "");
  // Turned round, it is no leg: the log says so, and keeps the wind while
  // the pilot may still turn the route back.
  RunScreens("RN");
  EXPECT_EQ(Row(*machine_, 22), "leg winds dropped: 2 BTG-KSFO (the route changed)");
  EXPECT_EQ(Row(*machine_, 9).substr(0, 17), "       270/25    ");
  EXPECT_EQ(Settings().legs.size(), 1u);
  // Once the worksheet goes on from there, it is gone for good.
  RunScreens("");
  EXPECT_EQ(Row(*machine_, 24), "leg winds dropped: 2 BTG-KSFO (the route changed)");
  EXPECT_TRUE(Settings().legs.empty());
}

TEST_F(NavlogScreenTest, WarningsStandUnderTheTotals) {
  Route({"KSEA", "BTG", "KSFO"});
  navlog::NavlogSettings s = Settings();
  s.true_airspeed = 0;
  s.date = navlog::FlightDate{2031, 1, 1};
  worksheet::StoreNavlogSettings(*ws_, s);
  RunScreens("N");
  EXPECT_EQ(Row(*machine_, 20), "Total 590.6 nm, time ---, fuel ---");
  EXPECT_EQ(Row(*machine_, 21),
            "Warning: 2031-01-01 is outside WMM2025, 2025.0 to 2030.0: variation extrapolated");
  EXPECT_EQ(Row(*machine_, 22), "No true airspeed: set it (tas) for headings, times and fuel");
}

TEST_F(NavlogScreenTest, PagesOfSevenLegs) {
  Route({"KSEA", "BTG", "KPDX", "BTG", "KSEA", "BTG", "KPDX", "BTG", "KSEA", "BTG", "KSFO"});
  RunScreens("N{PgDn}");
  EXPECT_EQ(Row(*machine_, 6).substr(0, 3), "  8");
  EXPECT_EQ(Row(*machine_, 8).substr(0, 3), "  9");
  EXPECT_EQ(Row(*machine_, 10).substr(0, 3), " 10");
  EXPECT_EQ(Row(*machine_, 12), "");
  // The page count beside the further keys, none of them cut.
  EXPECT_EQ(Row(*machine_, 23), "A Altitude  H Leg alt  V VFR/IFR  C Dep time  K PDF" +
                                    std::string(3, ' ') + "Legs 8-10 of 10, PgUp/PgDn");
  RunScreens("N{End}{PgUp}");  // back a page from the last leg
  EXPECT_EQ(Row(*machine_, 6).substr(0, 3), "  1");
}

TEST_F(NavlogScreenTest, PPrintsTheLogAsTextAndSaysWhenItCouldNot) {
  std::shared_ptr<std::string> printed = UsePrinter(SIZE_MAX);
  Route({"KSEA", "BTG", "KSFO"});
  ws_->WsParam[common::param::kPrinterType] = 20;
  RunScreens("NP");
  EXPECT_EQ(Row(*machine_, 24), "The navigation log is printed (1 page)");
  EXPECT_EQ(printed->substr(0, 48), "NAVIGATION LOG  SEATTLE-T SEA - SAN FRANC SFO   ");
  EXPECT_NE(printed->find("\r\n  1 SEATTLE-T SEA  BATTLE GRO BTG"), std::string::npos);
  // The column to write the actual times in, on paper only.
  EXPECT_NE(printed->find(" So far   ATA\r\n"), std::string::npos) << *printed;
  EXPECT_NE(printed->find(" _____\r\n"), std::string::npos);
  EXPECT_NE(printed->find("\r\nTotal "), std::string::npos);
  EXPECT_EQ(printed->back(), '\f');

  UsePrinter(100);
  RunScreens("NP");
  EXPECT_EQ(Row(*machine_, 24), "The printer is not ready: nothing more was printed");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);

  UsePrinter(SIZE_MAX);
  ws_->WsParam[common::param::kPrinterType] = 10;
  RunScreens("NP");
  EXPECT_EQ(Row(*machine_, 24), common::kNoPrinterMessage);
}

TEST_F(NavlogScreenTest, KWritesTheBriefingToADosNameAndSaysWhyWhenItCannot) {
  Route({"KSEA", "BTG", "KSFO"});
  RunScreens("NKD:\\BRIEF.PDF{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Briefing written to D:\\BRIEF.PDF");
  std::string pdf = dir_.Read("data/brief.pdf");  // a new DOS file's host name
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);

  // It asks before it replaces a file; N leaves the old one.
  dir_.Write("data/brief.pdf", "old");
  RunScreens("NKD:\\BRIEF.PDF{Enter}N");
  EXPECT_EQ(dir_.Read("data/brief.pdf"), "old");

  struct Case {
    std::string keys, message;
  };
  for (const Case& c : {
           Case{"Q:\\B.PDF", "Cannot write Q:\\B.PDF: drive Q: is not ready"},
           Case{"D:\\NOFOLDER\\B.PDF", "Cannot write D:\\NOFOLDER\\B.PDF: its folder is not there"},
           Case{"BRIEF.TXT", "A briefing is a .PDF file: BRIEF.TXT"},
           Case{"run/b.pdf", "K takes DOS names (D:\\BRIEF.PDF); a host path: vxrt brief PATH"},
       }) {
    SCOPED_TRACE(c.keys);
    RunScreens("NK" + c.keys + "{Enter}");
    EXPECT_EQ(Row(*machine_, 24), c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "data" / "NOFOLDER"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "brief.txt"));
}

TEST_F(NavlogScreenTest, OneRowIsNoLog) {
  Route({"KSEA"});
  RunScreens("N");
  EXPECT_EQ(Row(*machine_, 1), std::string(25, ' ') + "R O U T E   W O R K S H E E T" +
                                   std::string(8, ' ') + "data cycle unknown");
  EXPECT_EQ(Row(*machine_, 24), "The navigation log needs two rows or more");
}

}  // namespace

namespace {

// F1 and ? show the log's keys, as on the other screens (H is the leg's
// altitude here); any key goes back to the log as it was.
TEST_F(NavlogScreenTest, F1AndQuestionMarkShowItsHelp) {
  Route({"KSEA", "BTG", "KSFO"});
  for (const char* key : {"{F1}", "?"}) {
    RunScreens(std::string("N") + key);
    EXPECT_EQ(Row(*machine_, 1), std::string(21, ' ') + "N A V I G A T I O N   L O G   H E L P")
        << key;
    RunScreens(std::string("N") + key + "x");
    EXPECT_EQ(Row(*machine_, 1), std::string(26, ' ') + "N A V I G A T I O N   L O G") << key;
  }
}

}  // namespace
