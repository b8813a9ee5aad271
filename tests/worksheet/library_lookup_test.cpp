#include "common/library_lookup.h"

#include <gtest/gtest.h>

#include "library_fixture.h"

namespace {

using namespace worksheet_testing;
using testing_support::MakeMachine;
using testing_support::TempDir;

// A 3-character identifier that tells the record: base plus the record
// number in base 36, so any mix-up of records or files shows.
std::string Ident3(int r, int base) {
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int v = base + r;
  return {digits[v / 1296 % 36], digits[v / 36 % 36], digits[v % 36]};
}

std::string NumberedWaypoints(int count, int base) {
  std::vector<Waypoint> all;
  for (int r = 1; r <= count; ++r) all.push_back({"NAME", Ident3(r, base), "", "", "", "", 0, 0});
  return WaypointFile(all);
}

constexpr int kWaypoints = 0, kUsers = 5000, kFixed = 10000, kCurrent = 20000, kOther = 30000;

class LibraryLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_->dos().MapDrive('D', (dir_.path() / "d").string());
    machine_->dos().MapDrive('E', (dir_.path() / "e").string());
    ws_->DataPath = "E:";
  }
  TempDir dir_;
  InFolder in_{dir_.path()};
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
};

TEST_F(LibraryLookupTest, RangeEdgesInMemory) {
  ws_->LibraryCount = {0, 1500, 3000, 500};
  ws_->VorIdent[1500] = "ZZZ";
  ws_->VorPos[1500] = {40, 100};
  ws_->WptName[1] = "FIRST WPT   ";
  ws_->WptName[3000] = "LAST WPT    ";
  ws_->WptPos[3000] = {41, 101};
  ws_->UserWptName[1] = "MY POINT  /O";
  ws_->UserWptPos[1] = {42, 102};
  EXPECT_EQ(common::LibraryIdent(*ws_, 1500), "ZZZ");
  EXPECT_EQ(common::LibraryIdent(*ws_, 1501), "FIRST WPT   ");
  EXPECT_EQ(common::LibraryIdent(*ws_, 4500), "LAST WPT    ");
  EXPECT_EQ(common::LibraryIdent(*ws_, 4501), "MY POINT  /O");
  EXPECT_EQ(common::LibraryPosition(*ws_, 1500), (common::WorksheetState::Position{40, 100}));
  EXPECT_EQ(common::LibraryPosition(*ws_, 4500), (common::WorksheetState::Position{41, 101}));
  EXPECT_EQ(common::LibraryPosition(*ws_, 4501), (common::WorksheetState::Position{42, 102}));
  for (int n : {0, -1, 5001, 6001}) {
    EXPECT_EQ(common::LibraryIdent(*ws_, n), "") << n;
    EXPECT_EQ(common::LibraryPosition(*ws_, n), (common::WorksheetState::Position{0, 0})) << n;
  }
}

TEST_F(LibraryLookupTest, NumbersBeyondTheCountOfTheirRangeAreEmpty) {
  ws_->LibraryCount = {0, 2, 10, 0};
  ws_->VorIdent[3] = "OLD";  // left over from a larger library
  ws_->WptName[5] = "IN USE      ";
  EXPECT_EQ(common::LibraryIdent(*ws_, 3), "");
  EXPECT_EQ(common::LibraryIdent(*ws_, 1505), "IN USE      ");
  EXPECT_EQ(common::LibraryIdent(*ws_, 4501), "");
}

TEST_F(LibraryLookupTest, WaypointIdent3ReadsTheRightRecordOfTheRightFile) {
  dir_.Write("e/vxwrnd.dat", NumberedWaypoints(3000, kWaypoints));
  dir_.Write("vxurnd.dat", NumberedWaypoints(500, kUsers));
  struct Case {
    int n;
    std::string ident;
  } cases[] = {{1501, Ident3(1, kWaypoints)},
               {2000, Ident3(500, kWaypoints)},
               {4500, Ident3(3000, kWaypoints)},
               {4501, Ident3(1, kUsers)},
               {5000, Ident3(500, kUsers)},
               {1500, "   "},
               {5001, "   "},
               {0, "   "}};
  for (const Case& c : cases)
    EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, c.n), c.ident) << c.n;
}

TEST_F(LibraryLookupTest, TheFixedUserPathGoesThroughDriveDWhateverTheDataPath) {
  dir_.Write("vxurnd.dat", NumberedWaypoints(1, kCurrent));        // current directory
  dir_.Write("d/vxpro/vxurnd.dat", NumberedWaypoints(1, kFixed));  // d:\vxpro
  dir_.Write("e/vxurnd.dat", NumberedWaypoints(1, kOther));        // the data path: never
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 4501), Ident3(1, kCurrent));
  ws_->WsParam[13] = 1;
  EXPECT_EQ(common::UserWaypointFilePath(*ws_), "d:\\vxpro\\vxurnd.dat");
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 4501), Ident3(1, kFixed));
  ws_->WsParam[13] = 2;  // only 1 means the fixed path
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 4501), Ident3(1, kCurrent));
}

TEST_F(LibraryLookupTest, MissingFilesShortRecordsAndEmptyDrivesGiveBlanks) {
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 1501), "   ");  // no file
  std::string two = NumberedWaypoints(2, kWaypoints);
  dir_.Write("e/vxwrnd.dat", two.substr(0, two.size() - 1));  // record 2 cut short
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 1501), Ident3(1, kWaypoints));
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 1502), "   ");
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 1503), "   ");  // beyond the end
  ws_->DataPath = "F:";                                             // a drive mapped to nothing
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 1501), "   ");
  ws_->WsParam[13] = 1;  // d:\vxpro has no file
  EXPECT_EQ(common::WaypointIdent3(*machine_, *ws_, 4501), "   ");
}

TEST_F(LibraryLookupTest, ReadLibraryRecordTakesOnlyWholeRecords) {
  dir_.Write("vxvrnd.dat", VorFile({{"ABC", "", "", "", 1, 2}, {"DEF", "", "", "", 3, 4}}));
  EXPECT_EQ(common::ReadLibraryRecord(*machine_, "vxvrnd.dat", 22, 2).substr(0, 3), "DEF");
  EXPECT_EQ(common::ReadLibraryRecord(*machine_, "vxvrnd.dat", 22, 3), "");
  EXPECT_EQ(common::ReadLibraryRecord(*machine_, "vxvrnd.dat", 22, 0), "");
  EXPECT_EQ(common::ReadLibraryRecord(*machine_, "nothere.dat", 22, 1), "");
}

}  // namespace
