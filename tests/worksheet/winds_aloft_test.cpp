#include "worksheet/route_io/winds_aloft.h"

#include <gtest/gtest.h>

#include <map>

#include "worksheet/commands/commands.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

// The sample library places SEA and SFO (VORs) and PDX (the airport KPDX);
// OTH is in neither bulletin's library, and is named once though both
// bulletins give it. Line 10 cannot be decoded.
constexpr char kBulletin[] =
    "000\n"
    "FBUS31 KWNO 041358\n"
    "FD1US1\n"
    "DATA BASED ON 041200Z\n"
    "VALID 041800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
    "OTH 2623 2627-01 2732-07 2736-14 2745-26 2854-39 289651 780860 792370\n"
    "PDX 2726 2731-03 2735-09 2740-15 2849-28 2858-40 790453 791661 793172\n"
    "RBL 2517 2522+01 2626-0\n"
    "SEA 2729 2834-04 2838-10 2843-16 2852-29 2961-42 791254 792463 803973\n"
    "SFO 9900 2518+03 2522-03 2527-10 2536-22 2645-35 267247 268456 279966\n"
    "\n"
    "(Extracted from FBUS38 KWNO 041358)\n"
    "FD9US8\n"
    "DATA BASED ON 041200Z\n"
    "VALID 041800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT   45000  53000\n"
    "OTH 267956 266364\n"
    "SEA 279156 277564\n";

class WindsAloftTest : public worksheet_testing::WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    files_["winds.txt"] = kBulletin;
    files_["metar.txt"] = "KSEA 041353Z 16008KT 10SM FEW030 08/04 A3012\n";
    ASSERT_EQ(Command({"route", "KSEA", "BTG", "KSFO"}).exit_code, 0);
    ASSERT_EQ(Command({"set", "tas=120", "wind=270/25"}).exit_code, 0);
  }
  worksheet::CommandOutcome Command(std::vector<std::string> args) {
    worksheet::WorksheetRun run(*machine_, *ws_, Host());
    worksheet::HostFiles host{[this](const std::string& path) -> std::optional<std::string> {
                                auto it = files_.find(path);
                                if (it == files_.end()) return std::nullopt;
                                return it->second;
                              },
                              nullptr, nullptr};
    return worksheet::RunCommand(run, args, host);
  }
  std::map<std::string, std::string> files_;
};

TEST_F(WindsAloftTest, ABulletinReadIsKeptWithTheRouteAndShown) {
  int saves = saves_;
  auto read = Command({"winds", "winds.txt"});
  ASSERT_EQ(read.exit_code, 0) << read.err;
  EXPECT_EQ(saves_, saves + 1);
  EXPECT_EQ(read.err,
            "vxrt: winds.txt, line 10: RBL: 2626-0 at 9000: not a temperature (+TT, -TT, or TT "
            "above 24000 ft); left out\n");
  const std::string summary =
      "Winds aloft from winds.txt\n"
      "  FD1US1 issued 041358Z by KWNO (FBUS31), 3000-39000 ft\n"
      "    DATA BASED ON 041200Z  VALID 041800Z  FOR USE 1400-2100Z\n"
      "  FD9US8 issued 041358Z by KWNO (FBUS38), 45000-53000 ft\n"
      "    DATA BASED ON 041200Z  VALID 041800Z  FOR USE 1400-2100Z\n"
      "4 stations, 3 placed through the library; not in the library, so not used: OTH\n";
  EXPECT_EQ(read.out, summary);
  auto shown = Command({"winds"});
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_EQ(shown.out, summary);
  EXPECT_EQ(saves_, saves + 1);  // showing saves nothing
  EXPECT_TRUE(worksheet::CommandOnlyReads({"winds"}));
  EXPECT_FALSE(worksheet::CommandOnlyReads({"winds", "winds.txt"}));

  // With the log: its period, and the route's wind until there is a cruise altitude.
  auto log = Command({"navlog"});
  EXPECT_NE(log.out.find("\nWinds aloft FD1US1 VALID 041800Z FOR USE 1400-2100Z, 3 stations\n"),
            std::string::npos)
      << log.out;
  EXPECT_NE(log.out.find("\nNo cruise altitude: the route's wind, not the winds aloft forecast\n"),
            std::string::npos)
      << log.out;
  EXPECT_NE(log.out.find("\n       270/25 "), std::string::npos) << log.out;

  auto off = Command({"winds", "--off"});
  EXPECT_EQ(off.exit_code, 0);
  EXPECT_EQ(Command({"winds"}).out, "No winds aloft forecast: the log takes the route's wind\n");
  EXPECT_EQ(Command({"navlog"}).out.find("Winds aloft"), std::string::npos);
}

TEST_F(WindsAloftTest, AFileRefusedLeavesTheWindsAsTheyWere) {
  ASSERT_EQ(Command({"winds", "winds.txt"}).exit_code, 0);
  std::vector<uint8_t> kept = ws_->WorksheetOwn;
  int saves = saves_;

  auto metar = Command({"winds", "metar.txt"});
  EXPECT_EQ(metar.exit_code, 1);
  EXPECT_EQ(metar.err,
            "vxrt: metar.txt, line 1: not a line of a bulletin's header; left out\n"
            "vxrt: metar.txt: no FT line of levels: not a winds and temperatures aloft bulletin; "
            "the log's winds stay as they were\n");
  auto missing = Command({"winds", "none.txt"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("cannot read none.txt"), std::string::npos) << missing.err;
  // Stations the library places none of.
  files_["far.txt"] = std::string(kBulletin).substr(0, std::string(kBulletin).find("OTH")) +
                      "OTH 2623 2627-01 2732-07 2736-14 2745-26 2854-39 289651 780860 792370\n";
  auto far = Command({"winds", "far.txt"});
  EXPECT_EQ(far.exit_code, 1);
  EXPECT_EQ(far.err,
            "vxrt: far.txt: the library places none of its 1 station; the log's winds stay as they "
            "were\n");
  auto bad = Command({"winds", "a", "b"});
  EXPECT_EQ(bad.exit_code, 2);

  EXPECT_EQ(ws_->WorksheetOwn, kept);
  EXPECT_EQ(saves_, saves);
  EXPECT_EQ(worksheet::StoredBulletinOf(*ws_)->file_name, "winds.txt");
}

TEST_F(WindsAloftTest, StationsArePlacedAtAVorFirstThenAtTheAirport) {
  winds::ForecastRead read = winds::ReadForecast(kBulletin);
  worksheet::WorksheetRun run(*machine_, *ws_, Host());
  run.Start();
  worksheet::PlacedForecast placed = worksheet::PlaceStations(*ws_, run.details(), read.forecast);
  ASSERT_EQ(placed.log.stations.size(), 3u);
  EXPECT_EQ(placed.log.stations[0].forecast.id, "PDX");
  EXPECT_NEAR(placed.log.stations[0].position.latitude, 45.5887, 1e-4);  // KPDX
  EXPECT_EQ(placed.log.stations[1].forecast.id, "SEA");
  EXPECT_NEAR(placed.log.stations[1].position.latitude, 47.4354, 1e-4);  // the VOR, not KSEA
  EXPECT_EQ(placed.not_placed, (std::vector<std::string>{"OTH"}));
}

TEST_F(WindsAloftTest, OnTheLogScreenBReadsABulletinByItsDosName) {
  dir_.Write("WINDS.TXT", kBulletin);
  RunScreens("NBWINDS.TXT{Enter}");
  EXPECT_EQ(Row(*machine_, 24),
            "WINDS.TXT read: 3 stations placed, 1 not in the library, 1 line left out");
  EXPECT_EQ(Row(*machine_, 3),
            "Cruise none VFR, departure none  FB VALID 041800Z FOR USE 1400-2100Z");
  EXPECT_EQ(Row(*machine_, 21),
            "No cruise altitude: the route's wind, not the winds aloft forecast");
  EXPECT_EQ(worksheet::StoredBulletinOf(*ws_)->file_name, "WINDS.TXT");

  // A file it cannot read leaves the bulletin; an empty entry gives it up.
  RunScreens("NBNONE.TXT{Enter}");
  EXPECT_EQ(Row(*machine_, 24).substr(0, 21), "Cannot read NONE.TXT:");
  EXPECT_EQ(worksheet::StoredBulletinOf(*ws_)->file_name, "WINDS.TXT");
  RunScreens("NB{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Enter}");
  EXPECT_FALSE(worksheet::StoredBulletinOf(*ws_));
  EXPECT_EQ(Row(*machine_, 24).substr(0, 12), "No winds alo");
  EXPECT_EQ(Row(*machine_, 3), "Cruise none VFR, departure none");
}

}  // namespace
