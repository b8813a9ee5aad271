#include "winds/bulletin_read.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using winds::Forecast;
using winds::ForecastRead;
using winds::LevelForecast;
using winds::ReadForecast;
using winds::StationForecast;

// The low-level bulletin's layout: each group ends under the last digit of
// its level in the FT line; a station high above the sea has its low
// levels blank (DEN from 9000, ABI from 6000, AMA with a wind at 6000 and
// no temperature there).
constexpr char kLow[] =
    "000\n"
    "FBUS31 KWNO 310158\n"
    "FD1US1\n"
    "DATA BASED ON 310000Z    \n"
    "VALID 310600Z   FOR USE 0200-0900Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
    "ABI      0517+06 3209+02 3221-05 2941-18 2953-31 295947 288253 770853\n"
    "AMA      0708    3011-05 3324-11 3453-21 3366-32 359645 850754 349862\n"
    "DEN              2426+03 2536-03 2648-15 2762-27 279541 259545 249256\n"
    "SEA 2314 2420+04 2528-01 2634-06 2650-18 2663-30 257645 258554 269061\n";

constexpr char kHigh[] =
    "(Extracted from FBUS38 KWNO 310158)\n"
    "FD9US8\n"
    "DATA BASED ON 310000Z\n"
    "VALID 310600Z   FOR USE 0200-0900Z. TEMPS NEG ABV 24000\n"
    "\n"
    "FT   45000  53000\n"
    "SEA 288454 275466\n"
    "YXC 312161 322661\n";

const StationForecast* Find(const Forecast& f, const std::string& id) {
  for (const StationForecast& s : f.stations)
    if (s.id == id) return &s;
  return nullptr;
}

std::vector<int> Altitudes(const StationForecast& s) {
  std::vector<int> out;
  for (const auto& [altitude, level] : s.levels) out.push_back(altitude);
  return out;
}

TEST(Bulletin, HeaderLinesGiveTheBulletinsTimesAndLevels) {
  ForecastRead read = ReadForecast(kLow);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  ASSERT_EQ(read.forecast.bulletins.size(), 1u);
  const winds::BulletinHeader& b = read.forecast.bulletins[0];
  EXPECT_EQ(b.heading, "FBUS31 KWNO 310158");
  EXPECT_EQ(b.product, "FD1US1");
  EXPECT_EQ(b.based_on, "310000Z");
  EXPECT_EQ(b.valid, "310600Z");
  EXPECT_EQ(b.for_use, "0200-0900Z");
  EXPECT_EQ(b.temps_negative_above, 24000);
  EXPECT_EQ(b.altitudes,
            (std::vector<int>{3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000}));
  EXPECT_EQ(winds::ValidityText(read.forecast), "FD1US1 VALID 310600Z FOR USE 0200-0900Z");
}

TEST(Bulletin, BlankLowLevelsLeaveEachGroupUnderItsOwnLevel) {
  ForecastRead read = ReadForecast(kLow);
  ASSERT_EQ(read.forecast.stations.size(), 4u);
  const StationForecast& den = *Find(read.forecast, "DEN");
  EXPECT_EQ(Altitudes(den), (std::vector<int>{9000, 12000, 18000, 24000, 30000, 34000, 39000}));
  EXPECT_EQ(den.levels.at(9000), (LevelForecast{240, 26, false, 3}));
  EXPECT_EQ(den.levels.at(30000), (LevelForecast{270, 95, false, -41}));
  const StationForecast& abi = *Find(read.forecast, "ABI");
  EXPECT_EQ(Altitudes(abi).front(), 6000);
  EXPECT_EQ(abi.levels.at(39000), (LevelForecast{270, 108, false, -53}));
  const StationForecast& ama = *Find(read.forecast, "AMA");
  EXPECT_EQ(ama.levels.at(6000), (LevelForecast{70, 8, false, std::nullopt}));
  EXPECT_EQ(ama.levels.at(9000), (LevelForecast{300, 11, false, -5}));
  EXPECT_EQ(ama.levels.at(34000), (LevelForecast{350, 107, false, -54}));
  const StationForecast& sea = *Find(read.forecast, "SEA");
  EXPECT_EQ(sea.levels.at(3000), (LevelForecast{230, 14, false, std::nullopt}));
  EXPECT_EQ(sea.levels.size(), 9u);
}

TEST(Bulletin, LowAndHighLevelBulletinsOneAfterTheOtherAreMergedByStation) {
  ForecastRead read = ReadForecast(std::string(kLow) + "\n" + kHigh);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  ASSERT_EQ(read.forecast.bulletins.size(), 2u);
  EXPECT_EQ(read.forecast.bulletins[1].heading, "FBUS38 KWNO 310158");
  EXPECT_EQ(read.forecast.bulletins[1].product, "FD9US8");
  EXPECT_EQ(read.forecast.bulletins[1].altitudes, (std::vector<int>{45000, 53000}));
  const StationForecast& sea = *Find(read.forecast, "SEA");
  EXPECT_EQ(sea.levels.size(), 11u);
  EXPECT_EQ(sea.levels.at(45000), (LevelForecast{280, 84, false, -54}));
  EXPECT_EQ(sea.levels.at(53000), (LevelForecast{270, 54, false, -66}));
  ASSERT_EQ(read.forecast.stations.size(), 5u);  // YXC only in the high one

  // The same levels twice: the first kept, the line named.
  ForecastRead twice = ReadForecast(std::string(kLow) + kLow);
  ASSERT_EQ(twice.problems.size(), 4u);
  EXPECT_EQ(twice.problems[0], "line 19: ABI at 6000 to 39000 ft given before");
  EXPECT_EQ(Altitudes(*Find(read.forecast, "YXC")), (std::vector<int>{45000, 53000}));
}

// A real bulletin of the NWS as its text product came (FBUS31 KWNO 151359,
// April 2026, 176 stations): every line read, the groups under their levels
// wherever the low ones are blank or lack a temperature.
TEST(Bulletin, ARealBulletinIsReadWhole) {
  std::ifstream in(VX_REAL_BULLETIN, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ForecastRead read = ReadForecast(text.str());
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.forecast.stations.size(), 176u);
  EXPECT_EQ(winds::ValidityText(read.forecast), "FD1US1 VALID 151800Z FOR USE 1400-2100Z");
  struct Case {
    const char* station;
    int altitude;
    LevelForecast level;
  };
  for (const Case& c : {
           Case{"AMA", 6000, {250, 21, false, std::nullopt}},  // a wind with no temperature
           Case{"BIH", 6000, {0, 0, true, std::nullopt}},      // light and variable too
           Case{"MBW", 9000, {270, 30, false, std::nullopt}},
           Case{"ALS", 12000, {310, 11, false, -5}},  // nothing below 12000
           Case{"COU", 39000, {230, 112, false, -59}},
           Case{"CAR", 34000, {290, 114, false, -53}},
           Case{"EYW", 30000, {10, 17, false, -35}},
           Case{"4J3", 3000, {80, 8, false, std::nullopt}},
       }) {
    SCOPED_TRACE(std::string(c.station) + " " + std::to_string(c.altitude));
    const StationForecast* s = Find(read.forecast, c.station);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->levels.count(c.altitude));
    EXPECT_EQ(s->levels.at(c.altitude), c.level);
  }
  EXPECT_EQ(Altitudes(*Find(read.forecast, "ALS")).front(), 12000);
}

TEST(Bulletin, ALineItCannotDecodeIsNamedByItsNumberAndLeftOut) {
  std::string text = kLow;
  text += "PDX 2314 2420+04 2528-0X 2634-06 2650-18 2663-30 257645 258554 269061\n";  // line 12
  text += "OTH 2314  2420+04 2528-01\n";                                              // shifted
  text += "RBL 2314 3714+04\n";                                                       // no 37
  text += "SFO 2314 2420+04 2528-01 2634-06 2650-18 2663-30 257645 258554 269061 2314\n";
  text += "SFO\n";
  ForecastRead read = ReadForecast(text);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.forecast.stations.size(), 4u);  // the four good ones
  ASSERT_EQ(read.problems.size(), 5u);
  EXPECT_EQ(read.problems[0],
            "line 12: PDX: 2528-0X at 9000: not a temperature (+TT, -TT, or TT "
            "above 24000 ft)");
  EXPECT_EQ(read.problems[1], "line 13: OTH: 2420+04 is not under a level of the FT line");
  EXPECT_EQ(read.problems[2],
            "line 14: RBL: 3714+04 at 6000: no direction 37 (01-36, 51-86 or 99)");
  EXPECT_EQ(read.problems[3], "line 15: SFO: 2314 is not under a level of the FT line");
  EXPECT_EQ(read.problems[4], "line 16: SFO: no groups");
}

TEST(Bulletin, AFileWithoutAStationOrWithTwoForecastTimesIsRefused) {
  EXPECT_EQ(ReadForecast("METAR KSEA 310153Z 16008KT 10SM\n").error,
            "no FT line of levels: not a winds and temperatures aloft bulletin");
  std::string no_station = kLow;
  no_station.resize(no_station.find("ABI"));
  no_station += "ABI      0517+06 3209+0\n";
  ForecastRead read = ReadForecast(no_station);
  EXPECT_EQ(read.error, "no station's line could be read");
  EXPECT_EQ(read.problems.size(), 1u);

  std::string later = kHigh;
  later.replace(later.find("VALID 310600Z"), 13, "VALID 311200Z");
  EXPECT_EQ(ReadForecast(std::string(kLow) + later).error,
            "the file holds forecasts valid at 310600Z and at 311200Z: give one forecast time a "
            "file");
}

TEST(Bulletin, HeaderTimesOnlyInTheProductsShapes) {
  std::string text = kLow;
  text.replace(text.find("VALID 310600Z"), 13, "VALID 31\x1b[2J");
  text.replace(text.find("FBUS31 KWNO 310158"), 18, "(Extracted from FBUS31 \x1b]0;x)");
  ForecastRead read = ReadForecast(text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.forecast.bulletins[0].valid, "");
  EXPECT_EQ(read.forecast.bulletins[0].heading, "");
  EXPECT_EQ(read.forecast.bulletins[0].for_use, "0200-0900Z");
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0], "line 2: not a line of a bulletin's header");
  EXPECT_EQ(read.problems[1], "line 5: 31?[2J is not a time of the shape 999999Z");
}

TEST(Bulletin, TheOlderOneLineHeaderAndWindowsLineEndsAreRead) {
  std::string text =
      "FBUS31 KWNO 190440\r\n"
      "DATA BASED ON 190000Z DATA VALID 190600Z FOR USE 0600-1200Z.\r\n"
      "TEMPS NEG ABV 24000\r\n"
      "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
      "ABR 1027 1326+01 1428-03 1431-09 1639-21 1749-34 175849 175957 174758\r\n";
  ForecastRead read = ReadForecast(text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.forecast.bulletins[0].based_on, "190000Z");
  EXPECT_EQ(read.forecast.bulletins[0].valid, "190600Z");
  EXPECT_EQ(read.forecast.bulletins[0].for_use, "0600-1200Z");
  EXPECT_EQ(read.forecast.stations[0].levels.at(39000), (LevelForecast{170, 47, false, -58}));
}

}  // namespace
