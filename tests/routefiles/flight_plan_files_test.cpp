// The flight plan formats as their descriptions lay them out: one small plan
// written to each, compared whole, read back, and broken files refused with
// their line.
#include <gtest/gtest.h>

#include "routefiles/fms_file.h"
#include "routefiles/fpl_file.h"
#include "routefiles/pln_file.h"
#include "routefiles/route_file_format.h"

namespace {

using route::Point;
using route::PointKind;
using route::Route;
using routefiles::RouteFileFormat;

// Seattle, the VOR, along V23 to an intersection and BTG, a farm of the
// pilot's own, San Francisco.
Route Sample() {
  return {{{"KSEA", "SEATTLE SEA", PointKind::kAirport, 47.449886, -122.309303, ""},
           {"SEA", "SEA", PointKind::kVor, 47.435333, -122.309667, ""},
           {"MCKEN", "MCKEN", PointKind::kFix, 46.867667, -122.562667, "V23"},
           {"BTG", "BTG", PointKind::kVor, 45.747833, -122.591500, "V23"},
           {"MY FARM", "MY FARM", PointKind::kUser, -33.5, 151.25, ""},
           {"KSFO", "SAN FRAN SFO", PointKind::kAirport, 37.618667, -122.375, ""}}};
}

TEST(FlightPlanFiles, XPlaneRowsHaveTheirTypeIdentifierViaAltitudeAndPosition) {
  EXPECT_EQ(routefiles::WriteFms(Sample()),
            "I\n1100 Version\nCYCLE 1310\nADEP KSEA\nADES KSFO\nNUMENR 6\n"
            "1 KSEA ADEP 0.000000 47.449886 -122.309303\n"
            "3 SEA DRCT 0.000000 47.435333 -122.309667\n"
            "11 MCKEN V23 0.000000 46.867667 -122.562667\n"
            "3 BTG V23 0.000000 45.747833 -122.591500\n"
            "28 MY_FARM DRCT 0.000000 -33.500000 151.250000\n"
            "1 KSFO ADES 0.000000 37.618667 -122.375000\n");
  // A plan that starts or ends at no airport names its points DEP and DES.
  Route between{{Sample().points[1], Sample().points[3]}};
  std::string text = routefiles::WriteFms(between);
  EXPECT_NE(text.find("DEP SEA\nDES BTG\nNUMENR 2\n3 SEA DRCT "), std::string::npos) << text;
  // A column never holds a blank or a byte that would end or split it.
  Route odd{{{std::string("S\0A", 3), "", PointKind::kVor, 1, 2, "V\x01 23"}}};
  EXPECT_NE(routefiles::WriteFms(odd).find("\n3 S?A V?_23 0.000000 1.000000 2.000000\n"),
            std::string::npos);
}

TEST(FlightPlanFiles, GarminPlansListEachWaypointOnceThenTheRoute) {
  Route plan = Sample();
  plan.points.push_back(plan.points[1]);  // SEA again: one table entry
  std::string text = routefiles::WriteFpl(plan);
  auto count = [&text](const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<waypoint>"), 6u);
  EXPECT_EQ(count("<route-point>"), 7u);
  const char* parts[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<flight-plan xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\">\n"
      "  <waypoint-table>\n"
      "    <waypoint>\n"
      "      <identifier>KSEA</identifier>\n"
      "      <type>AIRPORT</type>\n"
      "      <country-code></country-code>\n"
      "      <lat>47.449886</lat>\n"
      "      <lon>-122.309303</lon>\n"
      "      <comment>SEATTLE SEA</comment>\n"
      "    </waypoint>\n",
      "      <identifier>MYFARM</identifier>\n      <type>USER WAYPOINT</type>\n"
      "      <country-code></country-code>\n      <lat>-33.500000</lat>\n      "
      "<lon>151.250000</lon>\n"
      "      <comment>MY FARM</comment>\n",
      "  </waypoint-table>\n  <route>\n    <route-name>KSEA TO SEA</route-name>\n"
      "    <flight-plan-index>1</flight-plan-index>\n    <route-point>\n"
      "      <waypoint-identifier>KSEA</waypoint-identifier>\n"
      "      <waypoint-type>AIRPORT</waypoint-type>\n"
      "      <waypoint-country-code></waypoint-country-code>\n    </route-point>\n",
      "      <waypoint-identifier>MCKEN</waypoint-identifier>\n      "
      "<waypoint-type>INT</waypoint-type>\n",
      "    </route-point>\n  </route>\n</flight-plan>\n"};
  size_t at = 0;
  for (const char* part : parts) {
    size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
    at = found;
  }
}

TEST(FlightPlanFiles, SimulatorPlansCarryTheEndsInTheHeaderAndAnAtcWaypointEach) {
  std::string text = routefiles::WritePln(Sample());
  EXPECT_EQ(text.substr(0, text.find("    <ATCWaypoint ")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
            "  <Descr>AceXML Document</Descr>\n"
            "  <FlightPlan.FlightPlan>\n"
            "    <Title>KSEA to KSFO</Title>\n"
            "    <FPType>VFR</FPType>\n"
            "    <RouteType>LowAlt</RouteType>\n"
            "    <CruisingAlt>0</CruisingAlt>\n"
            "    <DepartureID>KSEA</DepartureID>\n"
            "    <DepartureLLA>N47\xC2\xB0 26' 59.59\",W122\xC2\xB0 18' "
            "33.49\",+000000.00</DepartureLLA>\n"
            "    <DestinationID>KSFO</DestinationID>\n"
            "    <DestinationLLA>N37\xC2\xB0 37' 07.20\",W122\xC2\xB0 22' "
            "30.00\",+000000.00</DestinationLLA>\n"
            "    <Descr>KSEA, KSFO</Descr>\n"
            "    <DepartureName>SEATTLE SEA</DepartureName>\n"
            "    <DestinationName>SAN FRAN SFO</DestinationName>\n"
            "    <AppVersion>\n"
            "      <AppVersionMajor>11</AppVersionMajor>\n"
            "      <AppVersionBuild>282174</AppVersionBuild>\n"
            "    </AppVersion>\n");
  EXPECT_NE(text.find("    <ATCWaypoint id=\"MCKEN\">\n"
                      "      <ATCWaypointType>Intersection</ATCWaypointType>\n"
                      "      <WorldPosition>N46\xC2\xB0 52' 03.60\",W122\xC2\xB0 33' "
                      "45.60\",+000000.00</WorldPosition>\n"
                      "      <ATCAirway>V23</ATCAirway>\n"
                      "      <ICAO>\n        <ICAOIdent>MCKEN</ICAOIdent>\n      </ICAO>\n"
                      "    </ATCWaypoint>\n"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("    <ATCWaypoint id=\"MY FARM\">\n      <ATCWaypointType>User</ATCWaypointType>\n"
                "      <WorldPosition>S33\xC2\xB0 30' 00.00\",E151\xC2\xB0 15' "
                "00.00\",+000000.00</WorldPosition>\n"
                "    </ATCWaypoint>\n"),
      std::string::npos);
}

// Each leg's cruise altitude from the log: in the altitude column of each
// X-Plane row, in each simulator waypoint and as the cruising altitude, in
// GPX's desc. Airports keep 0, for the field elevation the route lacks.
TEST(FlightPlanFiles, TheCruiseAltitudeGoesIntoEachFormat) {
  Route plan = Sample();
  for (size_t i = 1; i < plan.points.size(); ++i)
    plan.points[i].leg = route::LegFigures{10, 180, 165, i == 3 ? 8500 : 6500};
  std::string fms = routefiles::WriteFms(plan);
  EXPECT_NE(fms.find("1 KSEA ADEP 0.000000 "), std::string::npos) << fms;
  EXPECT_NE(fms.find("3 SEA DRCT 6500.000000 47.435333 "), std::string::npos) << fms;
  EXPECT_NE(fms.find("3 BTG V23 8500.000000 "), std::string::npos) << fms;
  EXPECT_NE(fms.find("1 KSFO ADES 0.000000 "), std::string::npos) << fms;
  Route read = routefiles::ReadFms(fms).plan;
  ASSERT_EQ(read.points.size(), plan.points.size());

  std::string pln = routefiles::WritePln(plan);
  EXPECT_NE(pln.find("<CruisingAlt>8500</CruisingAlt>"), std::string::npos) << pln;
  EXPECT_NE(pln.find("45.60\",+006500.00</WorldPosition>"), std::string::npos) << pln;
  EXPECT_NE(pln.find("30.00\",+000000.00</DestinationLLA>"), std::string::npos);
  EXPECT_TRUE(routefiles::ReadPln(pln).ok);

  std::string gpx = routefiles::WritePlan(RouteFileFormat::kGpx, plan);
  EXPECT_NE(gpx.find("<desc>TC 180 MC 165 10.0 nm V23 alt 8500</desc>"), std::string::npos) << gpx;
  // Without an altitude the files say 0, as before.
  EXPECT_NE(routefiles::WritePln(Sample()).find("<CruisingAlt>0</CruisingAlt>"), std::string::npos);
}

// The simulator plan says which rules the flight is flown by, both ways.
TEST(FlightPlanFiles, TheSimulatorPlanCarriesTheFlightRules) {
  for (route::FlightRules rules : {route::FlightRules::kVfr, route::FlightRules::kIfr}) {
    Route plan = Sample();
    plan.rules = rules;
    std::string pln = routefiles::WritePln(plan);
    const char* type =
        rules == route::FlightRules::kIfr ? "<FPType>IFR</FPType>" : "<FPType>VFR</FPType>";
    EXPECT_NE(pln.find(type), std::string::npos) << pln;
    EXPECT_EQ(routefiles::ReadPln(pln).plan.rules, rules);
  }
}

// Each keeps identifiers, kinds and positions; the user point's name comes
// back with its blanks; the airways where the format has room for them.
TEST(FlightPlanFiles, EachFormatReadsBackWhatItWrote) {
  struct Case {
    RouteFileFormat format;
    const char* user_ident;
    bool airways;
  } cases[] = {{RouteFileFormat::kFms, "MY_FARM", true},
               {RouteFileFormat::kFpl, "MYFARM", false},
               {RouteFileFormat::kPln, "MY FARM", true},
               {RouteFileFormat::kGpx, "MY FARM", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(routefiles::FormatName(c.format));
    routefiles::PlanRead read =
        routefiles::ReadPlan(c.format, routefiles::WritePlan(c.format, Sample()));
    ASSERT_TRUE(read.ok) << read.error;
    Route expected = Sample();
    ASSERT_EQ(read.plan.points.size(), expected.points.size());
    for (size_t i = 0; i < expected.points.size(); ++i) {
      const Point &got = read.plan.points[i], &want = expected.points[i];
      bool user = want.kind == PointKind::kUser;
      EXPECT_EQ(got.ident, user ? c.user_ident : want.ident) << i;
      EXPECT_EQ(got.kind, want.kind) << i;
      EXPECT_EQ(got.airway, c.airways ? want.airway : "") << i;
      EXPECT_NEAR(got.latitude, want.latitude, 1e-5) << i;
      EXPECT_NEAR(got.longitude, want.longitude, 1e-5) << i;
      if (user) {
        EXPECT_EQ(got.name, "MY FARM");
      }
    }
  }
}

TEST(FlightPlanFiles, ABrokenFileSaysWhatAndWhere) {
  struct Case {
    RouteFileFormat format;
    std::string text, error;
    int line;
  } cases[] = {
      {RouteFileFormat::kFms, "KSEA KSFO\n",
       "not an X-Plane flight plan: it does not begin with a line \"I\"", 1},
      {RouteFileFormat::kFms, "I\n900 version\n",
       "version \"900 version\" is not 1100 or 3, the plans of X-Plane 11 and 12 and before", 2},
      {RouteFileFormat::kFms, "I\n1100 Version\nADEP KSEA\n",
       "the file is cut short: there is no NUMENR line", 3},
      {RouteFileFormat::kFms, "I\n1100 Version\nNUMENR 2\n1 KSEA ADEP 0 47.4 -122.3\n",
       "the file is cut short: NUMENR says 2 points, it holds 1", 4},
      {RouteFileFormat::kFms, "I\n1100 Version\nNUMENR 1\n7 KSEA ADEP 0 47.4 -122.3\n",
       "\"7\" is no point type of the format", 4},
      {RouteFileFormat::kFms,
       "I\n1100 Version\nNUMENR 1\n" + std::string(30, '1') + " KSEA ADEP 0 47.4 -122.3\n",
       "\"" + std::string(30, '1') + "\" is no point type of the format", 4},
      {RouteFileFormat::kFms, "I\n1100 Version\nNUMENR 1\n1 KSEA ADEP 0 97.4 -122.3\n",
       "latitude 97.4 is outside -90..90", 4},
      {RouteFileFormat::kFms, "I\n1100 Version\nNUMENR 1\n1 KSEA ADEP 0 47.4\n",
       "a point row needs six columns", 4},
      {RouteFileFormat::kFpl, "<flight-plan>\n<route>\n",
       "the file is cut short: it ends inside an element", 2},
      {RouteFileFormat::kFpl, "<gpx/>",
       "not a Garmin flight plan: its outermost element is <gpx>, not <flight-plan>", 1},
      {RouteFileFormat::kFpl,
       "<flight-plan><waypoint-table/>\n<route><route-point>\n<waypoint-identifier>X</"
       "waypoint-identifier>"
       "</route-point></route></flight-plan>",
       "route point X is not in the waypoint table", 2},
      {RouteFileFormat::kFpl,
       "<flight-plan><waypoint-table>\n<waypoint><identifier>X</identifier><lat>1</lat><lon>east</"
       "lon></waypoint>"
       "</waypoint-table></flight-plan>",
       "waypoint X: lon \"east\" is not a number", 2},
      {RouteFileFormat::kFpl, "<flight-plan/>",
       "the file holds no points: its route has no route-point", 0},
      {RouteFileFormat::kPln, "plain text", "not XML: there is no element in it", 0},
      {RouteFileFormat::kPln, "<SimBase.Document/>",
       "not a flight simulator plan: there is no <SimBase.Document> with a <FlightPlan.FlightPlan>",
       1},
      {RouteFileFormat::kPln,
       "<SimBase.Document><FlightPlan.FlightPlan>\n\n<ATCWaypoint id=\"A\"><WorldPosition>47,122"
       "</WorldPosition></ATCWaypoint></FlightPlan.FlightPlan></SimBase.Document>",
       "waypoint A: position \"47,122\" is not N/S d\xC2\xB0 m' s\",E/W d\xC2\xB0 m' s\"", 3},
  };
  for (const Case& c : cases) {
    routefiles::PlanRead read = routefiles::ReadPlan(c.format, c.text);
    EXPECT_FALSE(read.ok) << c.text;
    EXPECT_EQ(read.error, c.error) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text;
  }
}

TEST(FlightPlanFiles, TheExtensionChoosesTheFormat) {
  struct Case {
    const char* name;
    std::optional<RouteFileFormat> format;
  } cases[] = {{"route.gpx", RouteFileFormat::kGpx},
               {"D:\\PLANS\\KSEA.FMS", RouteFileFormat::kFms},
               {"a.b/plan.Fpl", RouteFileFormat::kFpl},
               {"x.pln", RouteFileFormat::kPln},
               {"route", RouteFileFormat::kGpx},
               {"a.d/route", RouteFileFormat::kGpx},
               {"route.kml", std::nullopt},
               {"route.", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(routefiles::FormatOfName(c.name), c.format) << c.name;
  EXPECT_EQ(routefiles::UnknownFormatMessage("r.kml"),
            "r.kml: not a route file this program knows (.gpx .fms .fpl .pln)");
}

// A simulator plan ending at a point of the pilot's own whose identifier is
// not its name: the header's destination is the id the point is written
// with, so reading it back adds no airport of that identifier.
TEST(FlightPlanFiles, ASimulatorPlanEndingAtAPointOfThePilotsOwnReadsBackWhole) {
  Route plan = Sample();
  plan.points.pop_back();
  plan.points.back().ident = "FARM1";
  routefiles::PlanRead read = routefiles::ReadPln(routefiles::WritePln(plan));
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.plan.points.size(), plan.points.size());
  EXPECT_EQ(read.plan.points.back().kind, PointKind::kUser);
  EXPECT_EQ(read.plan.points.back().name, "MY FARM");
}

}  // namespace
