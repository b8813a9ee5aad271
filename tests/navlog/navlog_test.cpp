#include "navlog/navlog.h"

#include <gtest/gtest.h>

#include "navlog/navlog_text.h"

namespace {

using navlog::BuildNavLog;
using navlog::NavLog;
using navlog::NavlogSettings;
using Outcome = navlog::WindSolution::Outcome;

constexpr navlog::FlightDate kToday{2026, 12, 25};

// A point by its name and position, west longitudes positive as the library
// keeps them.
route::Point P(const char* name, double latitude, double longitude_west) {
  route::Point p;
  p.name = name;
  p.latitude = latitude;
  p.longitude = -longitude_west;
  return p;
}

// North one degree (60 nm), a leg of no length, then east one degree.
std::vector<route::Point> Route() {
  return {P("A", 47, 122), P("B", 48, 122), P("B2", 48, 122), P("C", 48, 121)};
}

NavlogSettings Settings() {
  NavlogSettings s;
  s.true_airspeed = 120;
  s.wind = {360, 20};
  s.fuel_per_hour = 10;
  s.fuel_on_board = 20;
  s.reserve_minutes = 45;
  return s;
}

NavLog Log(const NavlogSettings& s, const std::vector<route::Point>& points = Route()) {
  return BuildNavLog(route::Route{points}, s, navlog::MagneticModel::Wmm2025(), kToday);
}

TEST(NavLog, CoursesHeadingsTimesAndFuelFollowFromEachOther) {
  NavLog log = Log(Settings());
  ASSERT_EQ(log.legs.size(), 3u);
  const navlog::NavLogLeg& north = log.legs[0];
  EXPECT_EQ(north.from, "A");
  EXPECT_EQ(north.to, "B");
  EXPECT_NEAR(north.distance, 60, 0.01);
  EXPECT_EQ(north.true_course, 360);
  // Western Washington: about 15 degrees east.
  EXPECT_GE(north.whole_variation, 14);
  EXPECT_LE(north.whole_variation, 16);
  EXPECT_EQ(north.magnetic_course, 360 - north.whole_variation);
  // Straight into a 20 kt wind: no correction, 100 kt, 36 minutes, 6 units.
  EXPECT_EQ(north.correction, 0);
  EXPECT_EQ(north.true_heading, 360);
  EXPECT_EQ(north.magnetic_heading, 360 - north.whole_variation);
  EXPECT_NEAR(*north.ground_speed, 100, 1e-9);
  EXPECT_NEAR(*north.minutes, 36, 0.01);
  EXPECT_NEAR(*north.fuel, 6, 0.01);

  const navlog::NavLogLeg& none = log.legs[1];
  EXPECT_EQ(none.distance, 0);
  EXPECT_FALSE(none.true_course);
  EXPECT_FALSE(none.magnetic_course);
  EXPECT_FALSE(none.true_heading);
  EXPECT_EQ(none.minutes, 0);
  EXPECT_EQ(none.fuel, 0);

  const navlog::NavLogLeg& east = log.legs[2];
  EXPECT_EQ(east.true_course, 90);  // the initial course, a little north of east
  // 20 kt from the left: asin(20/120) = 9.6 degrees, rounded 10.
  EXPECT_EQ(east.correction, -10);
  EXPECT_EQ(east.true_heading, 80);
  EXPECT_EQ(east.magnetic_heading, navlog::NormalisedDegrees(80 - east.whole_variation));

  EXPECT_NEAR(log.total_distance, north.distance + east.distance, 1e-9);
  EXPECT_NEAR(east.so_far, log.total_distance, 1e-9);
  EXPECT_EQ(east.remaining, 0);
  EXPECT_NEAR(north.remaining, east.distance, 1e-6);
  EXPECT_NEAR(*east.minutes_so_far, *north.minutes + *east.minutes, 1e-9);
  EXPECT_NEAR(*log.total_fuel, *north.fuel + *east.fuel, 1e-9);
  EXPECT_NEAR(*log.fuel_at_destination, 20 - *log.total_fuel, 1e-9);
  EXPECT_NEAR(log.reserve_fuel, 7.5, 1e-9);
  EXPECT_EQ(log.reserve_kept, true);
  EXPECT_FALSE(log.date_outside_model);
  EXPECT_TRUE(navlog::NavLogWarnings(log).empty());
}

TEST(NavLog, ReserveNotKeptWhenTheFuelRunsShortOfIt) {
  NavlogSettings s = Settings();
  s.fuel_on_board = 12;  // about 9.4 used, 7.5 to keep
  NavLog log = Log(s);
  EXPECT_EQ(log.reserve_kept, false);
  EXPECT_NE(navlog::NavLogTable(log).find(": NOT KEPT"), std::string::npos);
}

TEST(NavLog, AWindTooStrongBlanksTheTimeAndFuelOfItsLegAndTheTotals) {
  NavlogSettings s = Settings();
  s.leg_winds[3] = {90, 150};  // right on the nose of the leg east
  NavLog log = Log(s);
  EXPECT_EQ(log.legs[2].outcome, Outcome::kWindExceedsAirspeed);
  EXPECT_FALSE(log.legs[2].minutes);
  EXPECT_FALSE(log.legs[2].fuel);
  EXPECT_FALSE(log.legs[2].minutes_so_far);
  EXPECT_FALSE(log.legs[2].true_heading);
  EXPECT_FALSE(log.total_minutes);
  EXPECT_FALSE(log.fuel_at_destination);
  EXPECT_TRUE(log.legs[0].minutes);  // the legs before it keep theirs
  std::vector<std::string> lines = navlog::NavLogLegLines(log.legs[2]);
  EXPECT_NE(lines[1].find("wind exceeds airspeed"), std::string::npos) << lines[1];
  EXPECT_NE(navlog::NavLogTable(log).find("Leg 3: wind exceeds airspeed"), std::string::npos);
}

TEST(NavLog, WithoutAnAirspeedOnlyCoursesAndDistances) {
  NavlogSettings s = Settings();
  s.true_airspeed = 0;
  NavLog log = Log(s);
  EXPECT_EQ(log.legs[0].true_course, 360);
  EXPECT_FALSE(log.legs[0].true_heading);
  EXPECT_FALSE(log.legs[0].ground_speed);
  EXPECT_FALSE(log.legs[0].minutes);
  EXPECT_FALSE(log.total_fuel);
  ASSERT_EQ(navlog::NavLogWarnings(log).size(), 1u);
  EXPECT_EQ(navlog::NavLogWarnings(log)[0],
            "No true airspeed: set it (tas) for headings, times and fuel");
}

TEST(NavLog, ADateOutsideTheModelsYearsWarnsButStillGivesVariation) {
  NavlogSettings s = Settings();
  s.date = navlog::FlightDate{2031, 6, 1};
  NavLog log = Log(s);
  EXPECT_TRUE(log.date_outside_model);
  EXPECT_GE(log.legs[0].whole_variation, 13);
  std::vector<std::string> warnings = navlog::NavLogWarnings(log);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "Warning: 2031-06-01 is outside WMM2025, 2025.0 to 2030.0: variation extrapolated");
  EXPECT_LE(warnings[0].size(), 80u);  // one row of the screen
  // The day of the flight, not today, is the one the variation is for.
  EXPECT_NE(Log(Settings()).legs[0].variation, log.legs[0].variation);
}

TEST(NavLog, CsvHasExactlyTheColumnsAndBlanksWhereTheLogHasNone) {
  NavlogSettings s = Settings();
  s.leg_winds[3] = {90, 150};
  NavLog log = Log(s, {P("A, north", 47, 122), P("B", 48, 122), P("B2", 48, 122), P("C", 48, 121)});
  std::string csv = navlog::NavLogCsv(log);
  std::vector<std::string> lines;
  for (size_t at = 0; at < csv.size();) {
    size_t end = csv.find('\n', at);
    lines.push_back(csv.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "from,to,airway,mea_ft,tc,var,mc,wca,th,mh,dist_nm,cum_nm,rem_nm,gs_kt,ete_min,cum_min,"
            "fuel,cum_fuel");
  int var = log.legs[0].whole_variation;
  std::string mc = std::to_string(360 - var);
  EXPECT_EQ(lines[1], "\"A, north\",B,,,360," + std::to_string(var) + "," + mc + ",0,360," + mc +
                          ",60.0,60.0,40.1,100,36.0,36.0,6.0,6.0");
  EXPECT_EQ(lines[2], "B,B2,,,,,,,,,0.0,60.0,40.1,,0.0,36.0,0.0,6.0");
  EXPECT_EQ(lines[3].substr(0, 9), "B2,C,,,90");
  EXPECT_TRUE(lines[3].ends_with(",,,,40.1,100.1,0.0,,,,,")) << lines[3];
}

}  // namespace
