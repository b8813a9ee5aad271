#include "navlog/navlog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <numbers>

#include "navlog/course.h"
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

route::Point Point(const std::string& name, double latitude, double longitude_west) {
  return P(name.c_str(), latitude, longitude_west);
}

// Leg n's own wind or altitude.
void OwnLeg(NavlogSettings& s, int n, std::optional<navlog::Wind> wind,
            std::optional<int> altitude = std::nullopt,
            const std::vector<route::Point>& route = Route()) {
  const route::Point& from = route[static_cast<size_t>(n - 1)];
  const route::Point& to = route[static_cast<size_t>(n)];
  s.legs.push_back({navlog::EndOf(from), navlog::EndOf(to), n, "", wind, altitude});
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
  OwnLeg(s, 3, navlog::Wind{90, 150});  // right on the nose of the leg east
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
  OwnLeg(s, 3, navlog::Wind{90, 150});
  s.altitude_ft = 4500;
  s.departure = 23 * 60 + 30;
  std::vector<route::Point> route = Route();
  route[0].name = "A, north";
  route[1].frequency = "116.80";
  NavLog log = Log(s, route);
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
            "fuel,cum_fuel,alt_ft,freq,eta,oat_c,wind_dir,wind_kt");
  int var = log.legs[0].whole_variation;
  std::string mc = std::to_string(360 - var);
  EXPECT_EQ(lines[1], "\"A, north\",B,,,360," + std::to_string(var) + "," + mc + ",0,360," + mc +
                          ",60.0,60.0,40.1,100,36.0,36.0,6.0,6.0,4500,116.80,00:06,,360,20");
  EXPECT_EQ(lines[2], "B,B2,,,,,,,,,0.0,60.0,40.1,,0.0,36.0,0.0,6.0,4500,,00:06,,360,20");
  EXPECT_EQ(lines[3].substr(0, 9), "B2,C,,,90");
  EXPECT_TRUE(lines[3].ends_with(",,,,40.1,100.1,0.0,,,,,,4500,,,,90,150"))
      << "[" << lines[3] << "]";
}

TEST(NavLog, AShortLegHasItsDistanceAndCourse) {
  // 0.015 degrees due south: 0.9 nm, an airport to its own VOR.
  NavLog log = Log(Settings(), {Point("KSEA", 47.450, 122.309), Point("SEA", 47.435, 122.309)});
  ASSERT_EQ(log.legs.size(), 1u);
  EXPECT_NEAR(log.legs[0].distance, 0.9, 1e-6);
  EXPECT_EQ(log.legs[0].true_course, 180);
  EXPECT_NE(navlog::NavLogLegLines(log.legs[0])[1].find("   0.9 "), std::string::npos);
}

TEST(NavLog, TheWindTriangleIsSolvedAtTheExactCourse) {
  // About 090.4 true: shown as 090, flown as it is.
  std::vector<route::Point> route = {Point("A", 40, 100), Point("B", 40.0 - 0.0075, 99)};
  NavlogSettings s = Settings();
  s.wind = {180, 90};
  NavLog log = Log(s, route);
  const navlog::NavLogLeg& leg = log.legs[0];
  double exact = navlog::InitialCourse({40, 100}, {40.0 - 0.0075, 99});
  ASSERT_EQ(leg.true_course, 90);
  ASSERT_GT(std::fabs(exact - 90), 0.2);
  // The ground speed the heading makes good along a course: the air vector
  // across the wind, the rest along the course.
  auto ground_speed = [](double course) {
    double angle = (180 - course) * std::numbers::pi / 180;
    return std::sqrt(120 * 120 - std::pow(90 * std::sin(angle), 2)) - 90 * std::cos(angle);
  };
  EXPECT_NEAR(*leg.ground_speed, ground_speed(exact), 1e-9);
  EXPECT_GT(std::fabs(ground_speed(exact) - ground_speed(90)), 0.2);
  EXPECT_EQ(leg.true_heading, *leg.true_course + *leg.correction);
}

TEST(NavLog, ClockTimesRunOnPastMidnight) {
  NavlogSettings s = Settings();
  s.departure = 23 * 60 + 30;  // 36 minutes north, then 20 east
  NavLog log = Log(s);
  EXPECT_EQ(log.legs[0].eta, 23 * 60 + 30 + 36);
  EXPECT_NE(navlog::NavLogLegLines(log.legs[0])[1].find(" 00:06 "), std::string::npos);
  ASSERT_TRUE(log.arrival);
  EXPECT_EQ(navlog::ArrivalText(*log.arrival), "00:26Z +1");
  EXPECT_NE(navlog::NavLogTotalLines(log)[0].find(", arrival 00:26Z +1"), std::string::npos);
  s.departure = 14 * 60;
  EXPECT_EQ(navlog::ArrivalText(*Log(s).arrival), "14:56Z");
  s.departure.reset();
  EXPECT_FALSE(Log(s).legs[0].eta);
  EXPECT_FALSE(Log(s).arrival);
}

TEST(NavLog, EachLegsAltitudeIsCheckedAndMarked) {
  NavlogSettings s = Settings();
  s.altitude_ft = 5500;  // right eastbound, wrong on the leg north (MC about 345)
  OwnLeg(s, 3, std::nullopt, 4500);
  NavLog log = Log(s);
  EXPECT_EQ(log.legs[0].altitude_ft, 5500);
  EXPECT_EQ(log.legs[2].altitude_ft, 4500);
  int mc = *log.legs[0].magnetic_course;
  std::vector<std::string> warnings = navlog::NavLogWarnings(log);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "leg 1: 5500 is eastbound; MC " + std::to_string(mc) + " wants 4500 or 6500 (VFR)");
  EXPECT_EQ(warnings[1].substr(0, 31), "leg 3: 4500 is westbound; MC 07");
  EXPECT_FALSE(log.legs[1].below_mea);  // no course, no airway: nothing to check
  EXPECT_TRUE(log.legs[1].altitude_problem.empty());
  std::string first = navlog::NavLogLegLines(log.legs[0])[0];
  EXPECT_EQ(first.substr(46, 8), "  5500! ") << first;
  EXPECT_EQ(navlog::NavLogLegLines(log.legs[1])[0].substr(46, 11), "  5500  ---");
  // The route's files take each leg's altitude from its figures.
  route::Route route{Route()};
  navlog::PutLegFigures(log, route);
  EXPECT_EQ(route.points[1].leg->altitude_ft, 5500);
  EXPECT_EQ(route.points[3].leg->altitude_ft, 4500);
}

TEST(NavLog, TheLinesFitEightyColumnsOnScreenAndOnPaper) {
  NavlogSettings s = Settings();
  s.departure = 600;
  s.altitude_ft = 10500;
  std::vector<route::Point> route = {Point("SEATTLE-TACOMA", 47, 122),
                                     Point("PORTLAND INTL", 46, 123)};
  route[1].frequency = "116.80";
  NavLog log = Log(s, route);
  for (bool paper : {false, true}) {
    std::vector<std::string> lines = navlog::NavLogHeadingLines(paper);
    for (const std::string& l : navlog::NavLogLegLines(log.legs[0], paper)) lines.push_back(l);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
    EXPECT_EQ(lines[1].find("ATA") != std::string::npos, paper) << lines[1];
    EXPECT_EQ(lines[3].find("_____") != std::string::npos, paper) << lines[3];
    EXPECT_EQ(lines[3].substr(0, 7), "116.80 ");  // the line begins with it
  }
  std::vector<std::vector<std::string>> pages = navlog::NavLogPages(log, "NAVIGATION LOG", 60);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0][3], "Cruise 10500 ft VFR, departure 10:00Z");
  EXPECT_NE(pages[0][6].find("ATA"), std::string::npos);
}

// The winds aloft forecast of one station, SEA at 47.5N 122W, on the
// leg north's midpoint.
navlog::LogForecast OneStation(double latitude = 47.5) {
  navlog::LogForecast forecast;
  winds::BulletinHeader header;
  header.product = "FD1US1";
  header.valid = "041800Z";
  header.for_use = "1400-2100Z";
  forecast.bulletins = {header};
  forecast.stations = {{{latitude, 122}, {"SEA", {{9000, {300, 40, false, -10}}}}}};
  return forecast;
}

NavLog ForecastLog(const NavlogSettings& s, const navlog::LogForecast& forecast) {
  return BuildNavLog(route::Route{Route()}, s, navlog::MagneticModel::Wmm2025(), kToday, &forecast);
}

TEST(NavLog, EachLegTakesTheForecastAtItsAltitudeUnlessItHasAWindOfItsOwn) {
  NavlogSettings s = Settings();
  s.altitude_ft = 9000;
  std::string error;
  ASSERT_TRUE(navlog::SetNavlogSetting(s, "wind.3", "090/10", Route(), error)) << error;
  navlog::LogForecast forecast = OneStation();
  NavLog log = ForecastLog(s, forecast);
  EXPECT_EQ(log.legs[0].wind, (navlog::Wind{300, 40}));
  EXPECT_EQ(log.legs[0].wind_source, navlog::WindSource::kForecast);
  EXPECT_EQ(log.legs[0].oat_c, -10);
  EXPECT_EQ(log.legs[2].wind, (navlog::Wind{90, 10}));  // its own
  EXPECT_EQ(log.legs[2].wind_source, navlog::WindSource::kLeg);
  EXPECT_EQ(log.legs[2].oat_c, -10);
  for (const std::string& w : navlog::NavLogWarnings(log))
    EXPECT_EQ(w.find("winds aloft"), std::string::npos) << w;
  EXPECT_NE(navlog::NavLogLegLines(log.legs[0])[1].find("300/40 -10"), std::string::npos)
      << navlog::NavLogLegLines(log.legs[0])[1];
  EXPECT_TRUE(navlog::NavLogCsv(log).find(",-10,300,40\n") != std::string::npos);
  std::string table = navlog::NavLogTable(log);
  EXPECT_NE(table.find("\nWinds aloft FD1US1 VALID 041800Z FOR USE 1400-2100Z, 1 station\n"),
            std::string::npos)
      << table;

  // No station within 400 nm (52N is 270 nm and more from every midpoint
  // here but 7 degrees from 45N): the route's wind, and a warning.
  forecast = OneStation(55);
  log = ForecastLog(s, forecast);
  EXPECT_EQ(log.legs[0].wind, (navlog::Wind{360, 20}));
  EXPECT_TRUE(log.legs[0].no_forecast_near);
  EXPECT_EQ(navlog::NavLogWarnings(log)[0],
            "Leg 1: no winds aloft station within 400 nm: the route's wind");
}

TEST(NavLog, AForecastWithoutACruiseAltitudeLeavesTheRoutesWindAndSaysSo) {
  navlog::LogForecast forecast = OneStation();
  NavLog log = ForecastLog(Settings(), forecast);
  EXPECT_EQ(log.legs[0].wind, (navlog::Wind{360, 20}));
  EXPECT_EQ(log.legs[0].wind_source, navlog::WindSource::kRoute);
  EXPECT_FALSE(log.legs[0].oat_c);
  std::vector<std::string> warnings = navlog::NavLogWarnings(log);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "No cruise altitude: the route's wind, not the winds aloft forecast");
  EXPECT_EQ(navlog::NavLogForecastLine(Log(Settings())), "");
}

TEST(NavLog, ADepartureOutsideTheForecastsPeriodIsAWarning) {
  NavlogSettings s = Settings();
  s.altitude_ft = 9000;
  s.date = navlog::FlightDate{2027, 1, 4};
  navlog::LogForecast forecast = OneStation();
  const std::string outside =
      "Warning: departure 1000Z is outside the winds aloft forecast's FD1US1 VALID 041800Z "
      "FOR USE 1400-2100Z";
  auto warned = [&] {
    std::vector<std::string> w = navlog::NavLogWarnings(ForecastLog(s, forecast));
    return std::find(w.begin(), w.end(), outside) != w.end();
  };
  s.departure = 15 * 60;
  EXPECT_FALSE(warned());
  s.departure = 10 * 60;
  EXPECT_TRUE(warned());
}

// On paper every line fits the 80 columns and every page its lines, however
// long a warning and however many: a long one goes on, indented, on the
// next line, and the warnings go on over the next pages.
TEST(NavLog, PrintedPagesHoldTheirLinesWhateverTheWarnings) {
  NavlogSettings s = Settings();
  s.altitude_ft = 9000;
  s.departure = 10 * 60;
  s.date = navlog::FlightDate{2027, 1, 4};
  navlog::LogForecast forecast = OneStation();
  std::vector<route::Point> route;
  for (int i = 0; i < 40; ++i) route.push_back(Point("P" + std::to_string(i), 47 - 0.2 * i, 122));
  NavLog log =
      BuildNavLog(route::Route{route}, s, navlog::MagneticModel::Wmm2025(), kToday, &forecast);
  constexpr int kLines = 60;
  std::vector<std::vector<std::string>> pages = navlog::NavLogPages(log, "NAVIGATION LOG", kLines);
  size_t warnings = 0;
  std::string all;
  for (const auto& page : pages) {
    EXPECT_LE(page.size(), static_cast<size_t>(kLines));
    for (const std::string& line : page) {
      EXPECT_LE(line.size(), 80u) << line;
      warnings += line.starts_with("leg ") ? 1 : 0;
      all += line + "\n";
    }
  }
  EXPECT_GE(warnings, 39u);  // 9000 southbound on every leg: no VFR cruising altitude
  EXPECT_NE(all.find("Warning: departure 1000Z is outside the winds aloft forecast's FD1US1 VALID\n"
                     "  041800Z FOR USE 1400-2100Z\n"),
            std::string::npos)
      << all;
  // The last page holds warnings alone: no column heads over them.
  ASSERT_GE(pages.size(), 3u);
  for (const std::string& line : pages.back()) EXPECT_FALSE(line.starts_with("Leg From")) << line;
}

}  // namespace
