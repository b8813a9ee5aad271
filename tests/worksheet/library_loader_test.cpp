#include "worksheet/library/library_loader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "library_fixture.h"

namespace {

using namespace worksheet_testing;
using testing_support::MakeMachine;
using testing_support::TempDir;

class LibraryLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_->dos().MapDrive('D', (dir_.path() / "data").string());
    ws_->DataPath = "D:";
  }
  worksheet::LoadSummary Load() { return worksheet::LoadLibrary(*machine_, *ws_, details_); }
  TempDir dir_;
  InFolder in_{dir_.path()};
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  worksheet::LibraryDetailsTable details_;
};

TEST_F(LibraryLoaderTest, FillsEveryLibraryFieldOfTheBlock) {
  WriteSampleLibrary(dir_);
  worksheet::LoadSummary s = Load();
  EXPECT_EQ(s.vors, 3);
  EXPECT_EQ(s.waypoints, 5);
  EXPECT_EQ(s.user_waypoints, 1);
  EXPECT_EQ(s.intersections, 2);
  EXPECT_TRUE(s.missing.empty());
  EXPECT_EQ(ws_->LibraryCount, (std::array<float, 4>{0, 3, 5, 1}));
  EXPECT_EQ(ws_->VorIdent[3], "SFO");
  EXPECT_FLOAT_EQ(ws_->VorPos[1][0], 47.4354F);
  EXPECT_EQ(ws_->WptName[1], "SEATTLE-TSEA");
  EXPECT_EQ(ws_->WptName[4], "BATTLE GRO/V");
  EXPECT_FLOAT_EQ(ws_->WptPos[2][1], 122.375F);
  EXPECT_EQ(ws_->UserWptName[1], "HOME STRIP/O");
  EXPECT_EQ(ws_->IntersectionName[2], "BASER");
  EXPECT_FLOAT_EQ(ws_->IntersectionPos[1][0], 46.0F);
  EXPECT_EQ(details_.Get(1501).full_ident, "KSEA");
  EXPECT_EQ(details_.Get(1).name, "SEATTLE VORTAC");
  EXPECT_EQ(details_.Get(2).city, "OAKLAND");
  EXPECT_EQ(details_.Get(4501).state, "OR");
  EXPECT_EQ(worksheet::SummaryText(s), "Library: 3 VORs, 5 waypoints, 1 user, 2 intersections");
}

TEST_F(LibraryLoaderTest, AReloadClearsWhatASmallerLibraryNoLongerHas) {
  WriteSampleLibrary(dir_);
  Load();
  dir_.Write("vxvrnd.dat", VorFile({SampleVors()[0]}));
  std::filesystem::remove(dir_.path() / "data" / "vxwrnd.dat");
  worksheet::LoadSummary s = Load();
  EXPECT_EQ(ws_->LibraryCount[1], 1);
  EXPECT_EQ(ws_->LibraryCount[2], 0);
  EXPECT_EQ(ws_->VorIdent[2], "");
  EXPECT_EQ(ws_->WptName[1], "");
  EXPECT_EQ(ws_->WptPos[1], (common::WorksheetState::Position{0, 0}));
  EXPECT_EQ(details_.Get(1501).full_ident, "");
  EXPECT_EQ(s.missing, (std::vector<std::string>{"D:vxwrnd.dat"}));
}

TEST(LibrarySummary, FitsItsRowWhateverIsMissing) {
  worksheet::LoadSummary s{1067, 3000, 0, 3999, {"vxvrnd.dat", "D:vxwrnd.dat"}, {}};
  EXPECT_EQ(worksheet::SummaryText(s),
            "1067 VORs, 3000 wpts, 0 user, 3999 ints; missing: vxvrnd.dat D:vxwrnd.dat");
  s.missing = {"vxvrnd.dat", "D:\\NAVDATA\\vxwrnd.dat", "d:\\vxpro\\vxurnd.dat", "vxirnd.dat"};
  EXPECT_EQ(worksheet::SummaryText(s),
            "1067 VORs, 3000 wpts, 0 user, 3999 ints; missing: vxvrnd.dat +3 more");
  s.missing = {"E:vxwrnd.dat"};
  EXPECT_EQ(worksheet::SummaryText(s),
            "1067 VORs, 3000 wpts, 0 user, 3999 ints; missing: E:vxwrnd.dat");
  s = {3, 0, 1, 2, {"E:vxwrnd.dat"}, {}};
  EXPECT_EQ(worksheet::SummaryText(s),
            "Library: 3 VORs, 0 waypoints, 1 user, 2 intersections; missing: E:vxwrnd.dat");
}

TEST_F(LibraryLoaderTest, MissingDamagedAndOversizedFilesNeverCrash) {
  // Nothing at all: every range empty, every file named.
  worksheet::LoadSummary none = Load();
  EXPECT_EQ(none.vors + none.waypoints + none.user_waypoints + none.intersections, 0);
  // (the VOR, name, waypoint, user and intersection files, four airway files)
  EXPECT_EQ(none.missing.size(), 9u);

  // A cut last record is left out; garbage bytes read as texts and numbers
  // (not-a-number positions as 0); a file larger than the range is cut.
  std::string vors = VorFile(SampleVors());
  dir_.Write("vxvrnd.dat", vors.substr(0, vors.size() - 5));
  std::string garbage(113 * 2, '\xff');
  dir_.Write("data/vxwrnd.dat", garbage);
  dir_.Write("vxurnd.dat", WaypointFile(std::vector<Waypoint>(600, SampleUserWaypoints()[0])));
  dir_.Write("vxirnd.dat", "short");
  dir_.Write("vxvnrnd.dat", "x");  // names cut short: the VORs still load
  worksheet::LoadSummary s = Load();
  EXPECT_EQ(s.vors, 2);
  EXPECT_EQ(s.waypoints, 2);
  EXPECT_EQ(ws_->WptPos[1], (common::WorksheetState::Position{0, 0}));
  EXPECT_EQ(s.user_waypoints, 500);
  EXPECT_EQ(s.intersections, 0);
  EXPECT_EQ(details_.Get(1).name, "");
  EXPECT_EQ(ws_->VorIdent[2], "OAK");
  EXPECT_EQ(ws_->VorIdent[3], "");
}

TEST_F(LibraryLoaderTest, TheUserFileFollowsTheFixedPathSwitch) {
  WriteSampleLibrary(dir_);
  dir_.Write("data/vxpro/vxurnd.dat",
             WaypointFile({SampleUserWaypoints()[0], SampleUserWaypoints()[0]}));
  ws_->WsParam[13] = 1;
  EXPECT_EQ(Load().user_waypoints, 2);
}

}  // namespace

namespace {

TEST_F(LibraryLoaderTest, TheWorksheetsOwnFilesMayLieOnTheDataDisk) {
  WriteSampleLibrary(dir_);
  std::filesystem::rename(dir_.path() / "vxirnd.dat", dir_.path() / "data" / "vxirnd.dat");
  std::filesystem::rename(dir_.path() / "vxvnrnd.dat", dir_.path() / "data" / "vxvnrnd.dat");
  worksheet::LoadSummary s = Load();
  EXPECT_EQ(s.intersections, 2);
  EXPECT_EQ(details_.Get(3).name, "SAN FRANCISCO VOR");
  EXPECT_TRUE(s.missing.empty());
}

}  // namespace
