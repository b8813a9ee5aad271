// Routes in the forms other tools and pilots give them, on the bundled US
// library: identifiers on the command line, Garmin plans of points the
// library lacks or of one identifier in two regions, the cycle an X-Plane
// plan carries.
#include <gtest/gtest.h>

#include <filesystem>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

class RouteFormsProcess : public ::testing::Test {
 protected:
  void SetUp() override { app_testing::UseBundledLibrary(dir_); }
  testing_support::ProgramResult Vxrt(const std::vector<std::string>& args) {
    return RunProgram("vxrt", args, dir_.Str());
  }
  // Row, library number and name of each row.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    std::string out = Vxrt({"show"}).out;
    for (size_t at = 0; at < out.size();) {
      size_t end = out.find('\n', at);
      std::string line = out.substr(at, end - at);
      at = end == std::string::npos ? out.size() : end + 1;
      if (line.starts_with("vxrt:")) continue;
      size_t third = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
      rows.push_back(line.substr(0, third));
    }
    return rows;
  }
  std::string Path(const std::string& name) { return (files_.path() / name).string(); }
  TempDir dir_, files_;
};

std::string GarminPoint(const std::string& ident, const std::string& type,
                        const std::string& region, const std::string& lat, const std::string& lon,
                        const std::string& comment) {
  return "    <waypoint>\n      <identifier>" + ident + "</identifier>\n      <type>" + type +
         "</type>\n      <country-code>" + region + "</country-code>\n      <lat>" + lat +
         "</lat>\n      <lon>" + lon + "</lon>\n      <comment>" + comment +
         "</comment>\n    </waypoint>\n";
}

std::string GarminRoutePoint(const std::string& ident, const std::string& type,
                             const std::string& region) {
  return "    <route-point>\n      <waypoint-identifier>" + ident +
         "</waypoint-identifier>\n      <waypoint-type>" + type +
         "</waypoint-type>\n      <waypoint-country-code>" + region +
         "</waypoint-country-code>\n    </route-point>\n";
}

std::string GarminPlan(const std::string& table, const std::string& route) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<flight-plan xmlns=\"http://www8.garmin.com/xmlschemas/FlightPlan/v1\">\n"
         "  <waypoint-table>\n" +
         table + "  </waypoint-table>\n  <route>\n    <route-name>PLAN</route-name>\n" + route +
         "  </route>\n</flight-plan>\n";
}

// PDX is a VOR and the end of the airport KPDX's code: the VOR is meant.
TEST_F(RouteFormsProcess, AnExactIdentifierOnTheCommandLineIsThePointOfThatIdentifier) {
  auto routed = Vxrt({"route", "KSEA", "PDX", "EUG", "OED"});
  ASSERT_EQ(routed.exit_code, 0) << routed.out;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1\t1573\tSEATTLE SEA", "2\t744\tPDX", "3\t310\tEUG",
                                              "4\t701\tOED"}));
  // Where two points have the identifier itself, the pilot is asked.
  auto asked = Vxrt({"route", "KSEA", "SEATTLE"});
  EXPECT_EQ(asked.exit_code, 1);
  EXPECT_NE(asked.out.find("points fit; give the one meant as #N"), std::string::npos) << asked.out;
}

TEST_F(RouteFormsProcess, AGarminPointTheLibraryLacksKeepsItsIdentifier) {
  files_.Write(
      "plan.fpl",
      GarminPlan(
          GarminPoint("KSEA", "AIRPORT", "K1", "47.449889", "-122.311778", "SEATTLE TACOMA INTL") +
              GarminPoint("LZIB", "AIRPORT", "LZ", "48.170167", "17.212667", "BRATISLAVA"),
          GarminRoutePoint("KSEA", "AIRPORT", "K1") + GarminRoutePoint("LZIB", "AIRPORT", "LZ")));
  auto imported = Vxrt({"import", Path("plan.fpl")});
  ASSERT_EQ(imported.exit_code, 0) << imported.out;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1\t1573\tSEATTLE SEA", "2\t0\tLZIB"}));
}

TEST_F(RouteFormsProcess, AGarminPlanOfOneIdentifierInTwoRegionsKeepsBothPlaces) {
  files_.Write(
      "plan.fpl",
      GarminPlan(GarminPoint("ANVIV", "INT", "HK", "-1.512000", "38.861000", "") +
                     GarminPoint("ANVIV", "INT", "FQ", "-15.201000", "36.702000", ""),
                 GarminRoutePoint("ANVIV", "INT", "FQ") + GarminRoutePoint("ANVIV", "INT", "HK")));
  auto imported = Vxrt({"import", Path("plan.fpl")});
  ASSERT_EQ(imported.exit_code, 0) << imported.out;
  std::string rows = Vxrt({"show"}).out;
  EXPECT_NE(rows.find("1\t0\tANVIV\t15 12.06S\t36 42.12E"), std::string::npos) << rows;
  EXPECT_NE(rows.find("2\t0\tANVIV\t01 30.72S\t38 51.66E"), std::string::npos) << rows;
}

// A library of cycle 2606: the plan says so, not the bundled 1310.
TEST_F(RouteFormsProcess, AnXPlanePlanCarriesTheCycleOfTheLibrary) {
  TempDir library;
  for (const auto& entry : std::filesystem::directory_iterator(VX_DATA_DIR))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), library.path() / entry.path().filename());
  std::string cycle = library.Read("vxcycle.txt");
  size_t at = cycle.find("cycle 2013.10");
  ASSERT_NE(at, std::string::npos) << cycle;
  library.Write("vxcycle.txt", cycle.replace(at, 13, "cycle 2026.06"));
  dir_.Write("vx.ini", "[drives]\nD = " + library.Str() + "\n");
  ASSERT_EQ(Vxrt({"route", "KSEA", "KPDX"}).exit_code, 0);
  ASSERT_EQ(Vxrt({"export", Path("plan.fms")}).exit_code, 0);
  std::string plan = files_.Read("plan.fms");
  EXPECT_EQ(plan.substr(0, plan.find("ADEP")), "I\n1100 Version\nCYCLE 2606\n");
}

// Route strings as pilots and flight planning services type them.
TEST_F(RouteFormsProcess, RouteStringsAsPilotsTypeThem) {
  struct Case {
    std::string text;
    std::string second_row;  // row 2: library number, name, position
  } cases[] = {
      {"KSEA N4727W12219 KSFO", "0\tN4727W12219\t47 27.00N\t122 19.00W"},
      {"KSEA 472730N1221915W KSFO", "0\t4728N12219W\t47 27.50N\t122 19.25W"},
      {"KSEA 4727N/12219W KSFO", "0\t4727N/12219W\t47 27.00N\t122 19.00W"},
      // SEA's radial 270 is 285 true with its 15 degrees east.
      {"KSEA SEA270015 KPDX", "0\tSEA270015\t47 29.92N\t122 40.04W"},
  };
  for (const Case& c : cases) {
    auto routed = Vxrt({"route", c.text});
    ASSERT_EQ(routed.exit_code, 0) << c.text << ": " << routed.out;
    std::string rows = Vxrt({"show"}).out;
    EXPECT_NE(rows.find("\n2\t" + c.second_row + "\t"), std::string::npos) << c.text << "\n"
                                                                           << rows;
  }
  // Coordinates as arguments of their own are a route string too.
  EXPECT_EQ(Vxrt({"route", "KSEA", "N4727W12219", "KSFO"}).exit_code, 0);
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(RouteFormsProcess, TheFaaDottedFormRunwaysAndTheSpeedAndLevelGroup) {
  ASSERT_EQ(Vxrt({"route", "KSEA SEA V23 OED KSFO"}).exit_code, 0);
  std::vector<std::string> plain = Rows();
  ASSERT_GT(plain.size(), 10u);
  auto dotted = Vxrt({"route", "KSEA..SEA.V23.OED..KSFO"});
  EXPECT_EQ(dotted.exit_code, 0) << dotted.out;
  EXPECT_EQ(Rows(), plain);

  auto told = Vxrt({"route", "KSEA/16L N0120A080 SEA V23 OED KSFO/28R"});
  EXPECT_EQ(told.exit_code, 0) << told.out;
  EXPECT_EQ(Rows(), plain);
  EXPECT_EQ(told.out,
            "vxrt: KSEA/16L: the runway is left out, the route takes the airport\n"
            "vxrt: KSFO/28R: the runway is left out, the route takes the airport\n"
            "vxrt: N0120A080: true airspeed 120 kt for the navigation log\n"
            "vxrt: N0120A080: cruise altitude 8000 ft for the navigation log\n");
  std::string log = Vxrt({"navlog"}).out;
  EXPECT_EQ(log.substr(0, 11), "TAS 120 kt,") << log;
  EXPECT_NE(log.find("\nCruise 8000 ft VFR, departure none\n"), std::string::npos) << log;
  auto vfr = Vxrt({"route", "KSEA N0105VFR SEA V23 OED KSFO"});
  EXPECT_NE(vfr.out.find("vxrt: N0105VFR: VFR for the navigation log\n"), std::string::npos)
      << vfr.out;
  EXPECT_NE(Vxrt({"navlog"}).out.find("\nCruise 8000 ft VFR,"), std::string::npos);
}

TEST_F(RouteFormsProcess, AProcedureIsRefusedByName) {
  for (const char* text : {"KSEA HAROB6 KSFO", "KSEA SEA V23 OED HAROB6", "HAROB6 SEA KSFO"}) {
    auto refused = Vxrt({"route", text});
    EXPECT_EQ(refused.exit_code, 1) << text;
    EXPECT_EQ(refused.out, "vxrt: HAROB6: procedures are not in the library\n") << text;
  }
}

// As the simulator's EFB saves a plan: airports only in the header, the
// points by kind, region and identifier with no position.
std::string EfbPlan(const std::string& middle) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"
         "  <Descr>AceXML Document</Descr>\n"
         "  <FlightPlan.FlightPlan>\n"
         "    <DepartureID>KSEA</DepartureID>\n"
         "    <DestinationID>KPDX</DestinationID>\n"
         "    <Title>KSEA - KPDX</Title>\n"
         "    <Descr>Flight from KSEA to KPDX</Descr>\n"
         "    <FPType>IFR</FPType>\n"
         "    <CruisingAlt>9000</CruisingAlt>\n"
         "    <AppVersion>\n      <AppVersionMajor>12</AppVersionMajor>\n    </AppVersion>\n"
         "    <DepartureDetails>\n      <RunwayNumberFP>16</RunwayNumberFP>\n"
         "      <RunwayDesignatorFP>LEFT</RunwayDesignatorFP>\n    </DepartureDetails>\n" +
         middle +
         "    <ArrivalDetails>\n      <RunwayNumberFP>10</RunwayNumberFP>\n"
         "      <RunwayDesignatorFP>RIGHT</RunwayDesignatorFP>\n    </ArrivalDetails>\n"
         "  </FlightPlan.FlightPlan>\n</SimBase.Document>\n";
}

std::string EfbPoint(const std::string& type, const std::string& region, const std::string& ident) {
  return "    <ATCWaypoint>\n      <ATCWaypointType>" + type +
         "</ATCWaypointType>\n      <ICAO>\n        <ICAORegion>" + region +
         "</ICAORegion>\n        <ICAOIdent>" + ident + "</ICAOIdent>\n      </ICAO>\n" +
         "    </ATCWaypoint>\n";
}

TEST_F(RouteFormsProcess, ASimulatorEfbPlanFindsItsPointsInTheLibrary) {
  files_.Write("efb.pln",
               EfbPlan(EfbPoint("VOR", "K1", "SEA") + EfbPoint("Intersection", "K1", "MCKEN") +
                       EfbPoint("VOR", "K1", "BTG")));
  auto imported = Vxrt({"import", Path("efb.pln")});
  ASSERT_EQ(imported.exit_code, 0) << imported.out;
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1\t1573\tSEATTLE SEA", "2\t865\tSEA", "3\t8864\tMCKEN",
                                      "4\t105\tBTG", "5\t1622\tPORTLAND PDX"}));
  // A point the library lacks is refused by name, and the rows stay.
  files_.Write("lacks.pln", EfbPlan(EfbPoint("Intersection", "K1", "NOPEZ")));
  auto refused = Vxrt({"import", Path("lacks.pln")});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out,
            "vxrt: " + Path("lacks.pln") +
                ": NOPEZ: not in the library, and the plan gives no position for it\n");
  EXPECT_EQ(Rows().size(), 5u);
}

}  // namespace
