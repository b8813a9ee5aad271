// vxaws on the bundled US library, as the worksheet would start it: the
// library loaded into the block from the data disk, a route from Kansas City
// to Chicago, the selection list and W.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/worksheet_block.h"
#include "common/worksheet_defaults.h"
#include "library/library_files.h"
#include "library/record_slice.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class VxawsBundledData : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path data = VX_DATA_DIR;
    dir_.Write("vx.ini", "[drives]\nD = " + data.string() + "\n");
    // The VOR file is read from the working folder, as the run script copies it.
    std::filesystem::copy_file(data / vx::library::kVorFileName,
                               dir_.path() / vx::library::kVorFileName);

    common::ApplyDefaultSettings(ws_);
    ws_.WsParam[common::param::kDisplayAdapter] = 0;  // text only
    ws_.WorksheetMark = "VX";
    ws_.WsParam[common::param::kSelectionMode] = 1;

    std::string vors = ReadHostFile(data / vx::library::kVorFileName);
    long vor_count = vx::library::RecordCount(vors, vx::library::kVorRecordSize);
    for (long n = 1; n <= vor_count; ++n) {
      auto vor = vx::library::DecodeVorRecord(
          vx::library::RecordSlice(vors, vx::library::kVorRecordSize, n));
      ws_.VorIdent[static_cast<size_t>(n)] = vor.ident_;
      ws_.VorPos[static_cast<size_t>(n)] = {vor.latitude_, vor.longitude_};
    }
    std::string waypoints = ReadHostFile(data / vx::library::kWaypointFileName);
    long waypoint_count = vx::library::RecordCount(waypoints, vx::library::kWaypointRecordSize);
    for (long n = 1; n <= waypoint_count; ++n) {
      auto w = vx::library::DecodeWaypointRecord(
          vx::library::RecordSlice(waypoints, vx::library::kWaypointRecordSize, n));
      ws_.WptName[static_cast<size_t>(n)] = w.name_;
      ws_.WptPos[static_cast<size_t>(n)] = {w.latitude_, w.longitude_};
      if (Trimmed(w.full_ident_) == "KMCI") SetEnd(1, n, w);
      if (Trimmed(w.full_ident_) == "KORD") SetEnd(2, n, w);
    }
    ws_.LibraryCount = {0, static_cast<float>(vor_count), static_cast<float>(waypoint_count), 0};
    ASSERT_GT(ws_.RouteNavaid[1], 1500);
    ASSERT_GT(ws_.RouteNavaid[2], 1500);
    ws_.RouteCount = 2;
    ws_.WsParam[common::param::kDepartureRow] = 1;
    ws_.WsParam[common::param::kDestinationRow] = 2;
    dir_.Write("worksheet.blk", common::EncodeWorksheetBlock(ws_));
  }
  void SetEnd(size_t row, long n, const vx::library::WaypointRecord& w) {
    ws_.RouteNavaid[row] = static_cast<float>(1500 + n);
    ws_.RouteText[row][1] = Trimmed(w.full_ident_);
    size_t lat = row == 1 ? common::param::kDepartureLat : common::param::kDestinationLat;
    ws_.WsParam[lat] = w.latitude_;
    ws_.WsParam[lat + 1] = w.longitude_;
  }
  testing_support::ProgramResult Run(const std::string& keys) {
    return RunProgram("vxaws",
                      {"--display", "headless", "--virtual-clock", "--no-chain", "--dump-screen",
                       "screen.txt", "--keys", keys},
                      dir_.Str());
  }
  std::vector<std::string> ScreenRows() {
    std::vector<std::string> rows;
    std::istringstream dump(dir_.Read("screen.txt"));
    std::string line;
    for (int i = 0; i < 25 && std::getline(dump, line); ++i) rows.push_back(Trimmed(line));
    return rows;
  }
  TempDir dir_;
  common::WorksheetState ws_;
};

TEST_F(VxawsBundledData, TheListRunsFromKmciToKordAndWHandsItBack) {
  auto listed = Run("");
  ASSERT_EQ(listed.exit_code, 3) << listed.out;  // waiting on the list for a key
  std::vector<std::string> rows = ScreenRows();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0],
            std::string(11, ' ') + "A U T O M A T I C   W A Y P O I N T   S E L E C T I O N");
  EXPECT_EQ(rows[3], "       1     KMCI");
  EXPECT_NE(rows[6].find("╔═════ Selection Criteria ═════╗"), std::string::npos);

  auto handed = Run("w");
  ASSERT_EQ(handed.exit_code, 0) << handed.out;
  EXPECT_EQ(handed.out, "vxrt\n");
  std::string error;
  auto back = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
  ASSERT_TRUE(back) << error;
  int count = static_cast<int>(back->WsParam[100]);
  ASSERT_GE(count, 4);  // about 320 nm at 60 nm spacing
  ASSERT_LE(count, 8);
  EXPECT_EQ(back->WsParam[101], ws_.RouteNavaid[1]);
  EXPECT_EQ(back->WsParam[100 + static_cast<size_t>(count)], ws_.RouteNavaid[2]);
  // The list showed the same route: each entry's name, in order, from the
  // library, and the destination last.
  for (int i = 2; i < count; ++i) {
    int n = static_cast<int>(back->WsParam[100 + static_cast<size_t>(i)]);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4500);
    std::string name = n <= 1500 ? ws_.VorIdent[static_cast<size_t>(n)]
                                 : ws_.WptName[static_cast<size_t>(n - 1500)];
    EXPECT_EQ(Trimmed(rows[static_cast<size_t>(2 + i)].substr(13, 12)), Trimmed(name)) << i;
  }
  EXPECT_EQ(Trimmed(rows[static_cast<size_t>(2 + count)].substr(13, 12)), "KORD");
}

}  // namespace

namespace {

// A Jet plan shorter than the Victor plan before it: the list, left on a page
// past the new plan's end, shows the plan's first page instead of nothing.
TEST(VxawsListPage, AShorterPlanShowsItsFirstPageNotAnEmptyOne) {
  TempDir dir;
  const std::filesystem::path data = VX_DATA_DIR;
  dir.Write("vx.ini", "[drives]\nD = " + data.string() + "\n");
  for (const char* file : {"vxvrnd.dat", "vxurnd.dat"})
    std::filesystem::copy_file(data / file, dir.path() / file);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KBOS", "KLAX"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  auto run = RunProgram("vxaws",
                        {"--display", "headless", "--virtual-clock", "--keys",
                         "{Wait 40}VC{Wait 40}{PgDn}JC{Wait 40}", "--dump-screen", "list.txt"},
                        dir.Str());
  EXPECT_EQ(run.exit_code, 3) << run.out;
  std::istringstream rows(dir.Read("list.txt"));
  std::string row;
  for (int i = 1; i <= 4; ++i) std::getline(rows, row);
  EXPECT_EQ(row.substr(0, 12), "       1    ") << dir.Read("list.txt");
  EXPECT_NE(row.find("BOSTON"), std::string::npos) << dir.Read("list.txt");
}

}  // namespace
