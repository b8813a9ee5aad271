#include "worksheet/rows/point_search.h"

#include <gtest/gtest.h>

#include "library_fixture.h"
#include "worksheet/library/library_loader.h"

namespace {

using namespace worksheet_testing;
using testing_support::MakeMachine;
using testing_support::TempDir;

class PointSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSampleLibrary(dir_);
    machine_->dos().MapDrive('D', (dir_.path() / "data").string());
    ws_->DataPath = "D:";
    worksheet::LoadLibrary(*machine_, *ws_, details_);
  }
  std::vector<int> Find(const std::string& entry) {
    return worksheet::FindPoints(*ws_, details_, entry);
  }
  TempDir dir_;
  InFolder in_{dir_.path()};
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  worksheet::LibraryDetailsTable details_;
};

TEST_F(PointSearchTest, IdentifiersFirstThenNameBeginnings) {
  struct Case {
    std::string entry;
    std::vector<int> numbers;
  } cases[] = {
      {"KSEA", {1501}},
      {"ksfo", {1502}},    // no case
      {"SEA", {1, 1501}},  // the VOR and the airport's 3-letter identifier
      {"BTG", {1504}},
      {"HOM", {4501}},
      {"SEATTLE", {1, 1501, 1505}},  // no identifier fits: names that begin so
      {"SAN FRAN", {3, 1502}},
      {"SAN FRANC SFO", {1502}},   // the name as the route screen shows it
      {"seattle-t  sea", {1501}},  // blanks counted loosely
      {"BOEING", {1505}},          // the long name
      {"  PORTLAND ", {1503}},
      {"#2", {2}},
      {"#6002", {6002}},  // an intersection by number
      {"#4502", {}},      // beyond the user waypoints in use
      {"#0", {}},
      {"XYZ", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.entry), c.numbers) << c.entry;
}

TEST_F(PointSearchTest, AFixAnswersToItsWholeNameNotItsFirstThreeLetters) {
  // The library builder makes a fix's 3-character identifier of the start of
  // its name: SEARS gets "SEA", which must not put it beside SEA and KSEA.
  std::vector<Waypoint> waypoints = SampleWaypoints();
  waypoints.push_back({"SEARS     /O", "SEA", "SEARS", "SEARS", "", "", 36.1185F, 96.3823F});
  dir_.Write("data/vxwrnd.dat", WaypointFile(waypoints));
  worksheet::LoadLibrary(*machine_, *ws_, details_);
  EXPECT_EQ(Find("SEA"), (std::vector<int>{1, 1501}));
  EXPECT_EQ(Find("SEARS"), (std::vector<int>{1506}));
  EXPECT_EQ(Find("SEAR"), (std::vector<int>{1506}));  // the beginning of its name
  EXPECT_EQ(Find("SEATTLE"), (std::vector<int>{1, 1501, 1505}));
}

TEST_F(PointSearchTest, KindsAndDescriptions) {
  EXPECT_EQ(worksheet::PointKind(*ws_, 1), "VOR");
  EXPECT_EQ(worksheet::PointKind(*ws_, 1501), "Airport");
  EXPECT_EQ(worksheet::PointKind(*ws_, 1504), "VOR wpt");
  EXPECT_EQ(worksheet::PointKind(*ws_, 4501), "User");
  EXPECT_EQ(worksheet::PointKind(*ws_, 6001), "Int");
  EXPECT_EQ(worksheet::PointDescription(*ws_, details_, 1501),
            "Airport  KSEA   SEATTLE-TACOMA INTL               SEATTLE, WA");
}

}  // namespace
