// Plans as the simulators and avionics of today and yesterday write them:
// the library's cycle in an X-Plane plan, X-Plane's legacy version, a
// byte-order mark before any route file.
#include <gtest/gtest.h>

#include "gpx/gpx.h"
#include "routefiles/fms_file.h"
#include "routefiles/fpl_file.h"
#include "routefiles/pln_file.h"
#include "routefiles/route_file_format.h"

namespace {

using route::PointKind;
using route::Route;
using routefiles::RouteFileFormat;

route::Point Airport(const char* ident, const char* name, double lat, double lon) {
  route::Point p;
  p.ident = ident;
  p.name = name;
  p.kind = PointKind::kAirport;
  p.latitude = lat;
  p.longitude = lon;
  return p;
}

Route TwoPoints(std::string cycle) {
  Route plan;
  plan.points = {Airport("KSEA", "SEATTLE", 47.449886, -122.309303),
                 Airport("KPDX", "PORTLAND", 45.588722, -122.5975)};
  plan.cycle = std::move(cycle);
  return plan;
}

TEST(PlanFileForms, AnXPlanePlanCarriesTheCycleOfTheLibrary) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026.06", "CYCLE 2606\n"}, {"2013.10", "CYCLE 1310\n"}, {"", "CYCLE 1310\n"}};
  for (const auto& [cycle, line] : cases) {
    std::string text = routefiles::WriteFms(TwoPoints(cycle));
    EXPECT_EQ(text.substr(0, text.find("ADEP")), std::string("I\n1100 Version\n") + line) << cycle;
  }
}

// Version 3: "1", the points less one, then type, identifier, altitude,
// latitude, longitude; a row of type 0 ends it.
TEST(PlanFileForms, XPlanesLegacyVersionIsRead) {
  const std::string text =
      "I\r\n3 version\r\n1\r\n4\r\n"
      "1 KSEA 433.000000 47.449886 -122.309303\r\n"
      "3 SEA 0.000000 47.435333 -122.309667\r\n"
      "11 MCKEN 6000.000000 46.867667 -122.562667\r\n"
      "28 +45.500_-122.800 5500.000000 45.500000 -122.800000\r\n"
      "1 KPDX 31.000000 45.588722 -122.597500\r\n"
      "0 ---- 0.000000 0.000000 0.000000\r\n";
  routefiles::PlanRead read = routefiles::ReadPlan(RouteFileFormat::kFms, text);
  ASSERT_TRUE(read.ok) << read.error << " line " << read.line;
  ASSERT_EQ(read.plan.points.size(), 5u);
  const std::pair<const char*, PointKind> expected[] = {{"KSEA", PointKind::kAirport},
                                                        {"SEA", PointKind::kVor},
                                                        {"MCKEN", PointKind::kFix},
                                                        {"+45.500_-122.800", PointKind::kUser},
                                                        {"KPDX", PointKind::kAirport}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(read.plan.points[i].ident, expected[i].first);
    EXPECT_EQ(read.plan.points[i].kind, expected[i].second);
    EXPECT_EQ(read.plan.points[i].airway, "");
  }
  EXPECT_DOUBLE_EQ(read.plan.points[2].latitude, 46.867667);
  EXPECT_DOUBLE_EQ(read.plan.points[4].longitude, -122.5975);

  const std::pair<std::string, std::string> broken[] = {
      {"I\n3 version\n1\n", "the file is cut short: it ends before its points"},
      {"I\n3 version\n1\n1\n", "the file holds no points"},
      {"I\n3 version\n1\n1\n3 SEA 0 47.4\n", "a point row needs five columns"},
      {"I\n4 version\n",
       "version \"4 version\" is not 1100 or 3, the plans of X-Plane 11 and "
       "12 and before"}};
  for (const auto& [plan, error] : broken) {
    routefiles::PlanRead refused = routefiles::ReadPlan(RouteFileFormat::kFms, plan);
    EXPECT_FALSE(refused.ok) << plan;
    EXPECT_EQ(refused.error, error) << plan;
  }
}

// Windows editors put one before the first line.
TEST(PlanFileForms, AByteOrderMarkBeforeAnyRouteFileIsPassedOver) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::pair<RouteFileFormat, std::string> plans[] = {
      {RouteFileFormat::kFms,
       "I\n1100 Version\nCYCLE 2606\nADEP KSEA\nADES KPDX\nNUMENR 2\n"
       "1 KSEA ADEP 0.000000 47.449886 -122.309303\n1 KPDX ADES 0.000000 45.588722 -122.597500\n"},
      {RouteFileFormat::kFpl,
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<flight-plan "
       "xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\"><waypoint-table><waypoint>"
       "<identifier>KSEA</identifier><type>AIRPORT</type><country-code>K1</country-code>"
       "<lat>47.449886</lat><lon>-122.309303</lon></waypoint></waypoint-table><route>"
       "<route-name>KSEA</route-name><route-point><waypoint-identifier>KSEA</"
       "waypoint-identifier><waypoint-type>AIRPORT</waypoint-type><waypoint-country-code>K1</"
       "waypoint-country-code></route-point></route></flight-plan>\n"},
      {RouteFileFormat::kPln,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SimBase.Document Type=\"AceXML\" "
       "version=\"1,0\"><FlightPlan.FlightPlan><ATCWaypoint id=\"KSEA\"><ATCWaypointType>"
       "Airport</ATCWaypointType><WorldPosition>N47\xC2\xB0 26' 59.59\",W122\xC2\xB0 18' "
       "33.49\",+000433.00</WorldPosition></ATCWaypoint></FlightPlan.FlightPlan>"
       "</SimBase.Document>\n"}};
  for (const auto& [format, text] : plans) {
    routefiles::PlanRead read = routefiles::ReadPlan(format, bom + text);
    EXPECT_TRUE(read.ok) << routefiles::FormatName(format) << ": " << read.error;
    ASSERT_FALSE(read.plan.points.empty());
    EXPECT_EQ(read.plan.points.front().ident, "KSEA");
  }
  gpx::ReadResult gpx = gpx::ReadRoute(
      bom +
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"x\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\"><rte><rtept lat=\"47.4\" lon=\"-122.3\">"
      "<name>KSEA</name></rtept></rte></gpx>\n");
  EXPECT_TRUE(gpx.ok) << gpx.error;
}

// One identifier in two regions, 1,000 miles apart, as real data has it:
// the table holds each under its country code and the route names which.
TEST(PlanFileForms, AGarminPlanTellsPointsOfOneIdentifierApartByTheirRegion) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<flight-plan xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\">\n"
      "  <created>2026-06-11T10:00:00Z</created>\n"
      "  <waypoint-table>\n"
      "    <waypoint>\n      <identifier>ANVIV</identifier>\n      <type>INT</type>\n"
      "      <country-code>HK</country-code>\n      <lat>-1.512000</lat>\n"
      "      <lon>38.861000</lon>\n      <comment />\n    </waypoint>\n"
      "    <waypoint>\n      <identifier>ANVIV</identifier>\n      <type>INT</type>\n"
      "      <country-code>FQ</country-code>\n      <lat>-15.201000</lat>\n"
      "      <lon>36.702000</lon>\n      <comment />\n    </waypoint>\n"
      "  </waypoint-table>\n"
      "  <route>\n    <route-name>ANVIV ANVIV</route-name>\n"
      "    <flight-plan-index>1</flight-plan-index>\n"
      "    <route-point>\n      <waypoint-identifier>ANVIV</waypoint-identifier>\n"
      "      <waypoint-type>INT</waypoint-type>\n"
      "      <waypoint-country-code>FQ</waypoint-country-code>\n    </route-point>\n"
      "    <route-point>\n      <waypoint-identifier>ANVIV</waypoint-identifier>\n"
      "      <waypoint-type>INT</waypoint-type>\n"
      "      <waypoint-country-code>HK</waypoint-country-code>\n    </route-point>\n"
      "  </route>\n</flight-plan>\n";
  routefiles::PlanRead read = routefiles::ReadFpl(text);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.plan.points.size(), 2u);
  EXPECT_DOUBLE_EQ(read.plan.points[0].latitude, -15.201);
  EXPECT_EQ(read.plan.points[0].region, "FQ");
  EXPECT_DOUBLE_EQ(read.plan.points[1].latitude, -1.512);
  EXPECT_EQ(read.plan.points[1].region, "HK");

  // Written back: the same two entries, never a renamed "ANVIV2".
  std::string written = routefiles::WriteFpl(read.plan);
  EXPECT_EQ(written.find("ANVIV2"), std::string::npos) << written;
  EXPECT_NE(written.find("<identifier>ANVIV</identifier>\n      <type>INT</type>\n"
                         "      <country-code>FQ</country-code>"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("<waypoint-identifier>ANVIV</waypoint-identifier>\n"
                         "      <waypoint-type>INT</waypoint-type>\n"
                         "      <waypoint-country-code>HK</waypoint-country-code>"),
            std::string::npos)
      << written;
  routefiles::PlanRead again = routefiles::ReadFpl(written);
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.plan.points, read.plan.points);

  // Without a region to tell them apart the second is written as the
  // pilot's own point at its place.
  Route unknown = read.plan;
  for (route::Point& p : unknown.points) p.region.clear();
  routefiles::PlanRead without = routefiles::ReadFpl(routefiles::WriteFpl(unknown));
  ASSERT_TRUE(without.ok) << without.error;
  EXPECT_EQ(without.plan.points[0].kind, PointKind::kFix);
  EXPECT_EQ(without.plan.points[1].kind, PointKind::kUser);
  EXPECT_EQ(without.plan.points[1].ident, "ANVIV");
  EXPECT_DOUBLE_EQ(without.plan.points[1].latitude, -1.512);
}

TEST(PlanFileForms, ASimulatorPlanCarriesTheRegionsItKnows) {
  Route plan = TwoPoints("2606");
  plan.points[0].region = "K1";
  std::string text = routefiles::WritePln(plan);
  EXPECT_NE(
      text.find("<ICAO>\n        <ICAORegion>K1</ICAORegion>\n        <ICAOIdent>KSEA</ICAOIdent>"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("<ICAO>\n        <ICAOIdent>KPDX</ICAOIdent>"), std::string::npos) << text;
  routefiles::PlanRead read = routefiles::ReadPln(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.plan.points[0].region, "K1");
  EXPECT_TRUE(read.plan.points[0].has_position);
}

}  // namespace
