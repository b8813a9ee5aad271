// The regions vxnav keeps beside the library: written into the plans that
// carry one, and used to find a point a plan names only by identifier,
// kind and region.
#include <gtest/gtest.h>

#include "library/library_files.h"
#include "library/region_file.h"
#include "routefiles/route_file_format.h"
#include "worksheet/route_io/route_file_rows.h"
#include "worksheet_fixture.h"

namespace {

namespace library = vx::library;

class RouteRegionsTest : public worksheet_testing::WorksheetFixture {
 protected:
  // SEA and KSEA in K1, the intersection ALDER in K1; BTG unknown.
  void SetUp() override {
    WorksheetFixture::SetUp();
    std::string regions;
    for (int r = 1; r <= library::kRegionRecords; ++r)
      regions += library::EncodeRegionRecord(
          r == 1 || r == 1501 || r == library::kFirstIntersectionRegionRecord ? "K1" : "");
    dir_.Write("data/" + std::string(library::kRegionFileName), regions);
    run_.Start();
    for (int n : {1501, 1, 1504, 6001})
      run_.rows().Insert(99, *worksheet::PointRow(*ws_, run_.details(), n));
  }
  std::string Export(routefiles::RouteFileFormat format) {
    return worksheet::RouteFileText(format, *machine_, *ws_, run_.details(), run_.rows());
  }

  worksheet::WorksheetRun run_{*machine_, *ws_, Host()};
};

TEST_F(RouteRegionsTest, TheGarminAndSimulatorPlansCarryTheRegionsTheLibraryKnows) {
  std::string fpl = Export(routefiles::RouteFileFormat::kFpl);
  EXPECT_NE(fpl.find("<identifier>KSEA</identifier>\n      <type>AIRPORT</type>\n"
                     "      <country-code>K1</country-code>"),
            std::string::npos)
      << fpl;
  EXPECT_NE(fpl.find("<identifier>ALDER</identifier>\n      <type>INT</type>\n"
                     "      <country-code>K1</country-code>"),
            std::string::npos)
      << fpl;
  EXPECT_NE(fpl.find("<identifier>BTG</identifier>\n      <type>VOR</type>\n"
                     "      <country-code></country-code>"),
            std::string::npos)
      << fpl;
  std::string pln = Export(routefiles::RouteFileFormat::kPln);
  EXPECT_NE(pln.find("<ICAORegion>K1</ICAORegion>\n        <ICAOIdent>SEA</ICAOIdent>"),
            std::string::npos)
      << pln;
}

std::string EfbPlan(const std::string& region) {
  return "<SimBase.Document><FlightPlan.FlightPlan><ATCWaypoint><ATCWaypointType>VOR"
         "</ATCWaypointType><ICAO><ICAORegion>" +
         region +
         "</ICAORegion><ICAOIdent>SEA</ICAOIdent></ICAO></ATCWaypoint>"
         "</FlightPlan.FlightPlan></SimBase.Document>";
}

TEST_F(RouteRegionsTest, APointByIdentifierIsThatOfItsRegion) {
  worksheet::RouteFileImport found =
      worksheet::ImportRouteFile(routefiles::RouteFileFormat::kPln, *ws_, run_.details(),
                                 run_.rows(), EfbPlan("K1"), "EFB.PLN");
  EXPECT_TRUE(found.ok) << found.message;
  EXPECT_EQ(ws_->RouteCount, 1);
  // The library's SEA is in K1: a SEA of K7 is not it.
  worksheet::RouteFileImport other =
      worksheet::ImportRouteFile(routefiles::RouteFileFormat::kPln, *ws_, run_.details(),
                                 run_.rows(), EfbPlan("K7"), "EFB.PLN");
  EXPECT_FALSE(other.ok);
  EXPECT_EQ(other.message,
            "EFB.PLN: SEA: not in the library, and the plan gives no position for it");
}

}  // namespace
