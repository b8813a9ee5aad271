// Where the programs find their settings and keep the pilot's files: a
// planning folder with vx.ini, or else the per-user folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "app/file_places.h"
#include "common/worksheet_block.h"
#include "pc/host/user_folders.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;
using testing_support::TempDir;

// Where RunProgram puts the per-user folders of a run in dir.
fs::path PilotFolder(const TempDir& dir) { return dir.path() / ".local/share/flightplanner"; }
fs::path UserConfig(const TempDir& dir) { return dir.path() / ".config/flightplanner/vx.ini"; }

// The folder a run was started in, less the per-user folders under it.
std::vector<std::string> NamesBesidePerUserFolders(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    if (name != ".local" && name != ".config") names.push_back(name);
  }
  return names;
}

TEST(PerUserFolder, WithoutVxIniTheInstalledLibraryIsUsedAndNothingLandsInTheWorkingFolder) {
  TempDir dir;
  auto route = RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str());
  ASSERT_EQ(route.exit_code, 0) << route.out;
  auto plan = RunProgram("vxrt", {"plan"}, dir.Str());
  ASSERT_EQ(plan.exit_code, 0) << plan.out;
  EXPECT_EQ(plan.out.rfind("1\t", 0), 0u) << plan.out;
  EXPECT_GT(std::count(plan.out.begin(), plan.out.end(), '\n'), 3) << "waypoints planned";
  EXPECT_EQ(NamesBesidePerUserFolders(dir), std::vector<std::string>{});
  for (const char* made : {"worksheet.blk", "vxvrnd.dat", "vxurnd.dat"})
    EXPECT_TRUE(fs::exists(PilotFolder(dir) / made)) << made;

  auto where = RunProgram("vxrt", {"where"}, dir.Str());
  ASSERT_EQ(where.exit_code, 0) << where.out;
  const std::string pilot = PilotFolder(dir).string();
  for (const std::string& expected : std::vector<std::string>{
           "settings      -\n              none found", "folder        " + pilot + "\n",
           "$XDG_DATA_HOME/flightplanner (no vx.ini in the working folder)",
           "block         " + pilot + "/worksheet.blk\n",
           "drive D:      " +
               (fs::path(testing_support::BinFolder()).parent_path() / "share/flightplanner/data")
                   .string() +
               "\n",
           "VOR file      " + pilot + "/vxvrnd.dat\n",
           "LORAN routes  " + pilot + "/vxazl.dat (not there yet)\n"})
    EXPECT_NE(where.out.find(expected), std::string::npos) << expected << "\n" << where.out;
}

TEST(PerUserFolder, ASettingsFileInTheConfigHomeIsReadAndItsPathsUnderstandHome) {
  TempDir dir;
  TempDir library;
  for (const char* file : {"vxvrnd.dat", "vxurnd.dat"})
    library.Write(file, std::string("library ") + file);
  // A relative drive folder starts at the pilot's folder; ~ is the home.
  dir.Write(".config/flightplanner/vx.ini", "[drives]\nD = " + library.Str() +
                                                "\nE = mine\nF = ~/maps\n[printer]\n"
                                                "target = file:$HOME/out.prn\n");
  auto where = RunProgram("vxrt", {"where"}, dir.Str());
  ASSERT_EQ(where.exit_code, 0) << where.out;
  const std::string home = std::getenv("HOME");
  for (const std::string& expected : std::vector<std::string>{
           "settings      " + UserConfig(dir).string() + "\n              $XDG_CONFIG_HOME",
           "drive D:      " + library.Str() + "\n              drives.D in " +
               UserConfig(dir).string(),
           "drive E:      " + PilotFolder(dir).string() + "/mine\n",
           "drive F:      " + home + "/maps\n", "printer       file:$HOME/out.prn\n"})
    EXPECT_NE(where.out.find(expected), std::string::npos) << expected << "\n" << where.out;

  // The VOR file follows the library; the user waypoints are the pilot's.
  EXPECT_EQ(dir.Read(".local/share/flightplanner/vxvrnd.dat"), "library vxvrnd.dat");
  dir.Write(".local/share/flightplanner/vxurnd.dat", "the pilot's own");
  library.Write("vxvrnd.dat", "a new cycle");
  library.Write("vxurnd.dat", "library again");
  ASSERT_EQ(RunProgram("vxrt", {"where"}, dir.Str()).exit_code, 0);
  EXPECT_EQ(dir.Read(".local/share/flightplanner/vxvrnd.dat"), "a new cycle");
  EXPECT_EQ(dir.Read(".local/share/flightplanner/vxurnd.dat"), "the pilot's own");
}

TEST(PlanningFolder, AFolderWithVxIniKeepsEverythingAndWinsOverTheConfigHome) {
  TempDir dir;
  dir.Write("vx.ini", "");
  dir.Write(".config/flightplanner/vx.ini", "[drives]\nD = /nowhere\n");
  auto route = RunProgram("vxrt", {"route", "KSEA"}, dir.Str());
  ASSERT_EQ(route.exit_code, 0) << route.out;
  EXPECT_TRUE(fs::exists(dir.path() / "worksheet.blk"));
  EXPECT_FALSE(fs::exists(PilotFolder(dir)));
  auto where = RunProgram("vxrt", {"where"}, dir.Str());
  for (const std::string& expected : std::vector<std::string>{
           "settings      " + dir.Str() + "/vx.ini\n              vx.ini in the working folder",
           "folder        " + dir.Str() + "\n", "block         " + dir.Str() + "/worksheet.blk\n"})
    EXPECT_NE(where.out.find(expected), std::string::npos) << expected << "\n" << where.out;
}

TEST(FilePlacesErrors, AMissingConfigOrAFolderThatCannotBeMadeEndsTheRunWithAMessage) {
  TempDir dir;
  auto missing = RunProgram("vxrt", {"--config", "nothere.ini", "route", "KSEA"}, dir.Str());
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.out, "vxrt: cannot read the settings file nothere.ini\n");

  TempDir blocked_dir;
  blocked_dir.Write(".local", "a file where the folder would go");
  for (const char* program : {"vxrt", "vxaws", "vxazl"}) {
    auto blocked = RunProgram(program, {"--display", "headless", "--keys", ""}, blocked_dir.Str());
    EXPECT_EQ(blocked.exit_code, 1) << program;
    EXPECT_NE(blocked.out.find(std::string(program) + ": cannot make the pilot's folder " +
                               PilotFolder(blocked_dir).string() + ": Not a directory"),
              std::string::npos)
        << blocked.out;
  }
}

TEST(ExpandHome, TildeAndHomeAtTheStartOnly) {
  const std::string home = std::getenv("HOME");
  struct Case {
    const char* in;
    std::string out;
  } cases[] = {{"~", home},
               {"~/data", home + "/data"},
               {"$HOME/data", home + "/data"},
               {"${HOME}/data", home + "/data"},
               {"~other/data", "~other/data"},
               {"$HOMER/data", "$HOMER/data"},
               {"data/~", "data/~"},
               {"/abs/$HOME", "/abs/$HOME"}};
  for (const Case& c : cases) EXPECT_EQ(pc::host::ExpandHome(c.in), c.out) << c.in;
}

TEST(Version, EveryProgramNamesItsVersionAndExitsZero) {
  TempDir dir;
  for (const char* program : {"vxrt", "vxaws", "vxazl", "vxnav", "rxsim", "vxprint"}) {
    auto run = RunProgram(program, {"--version"}, dir.Str());
    EXPECT_EQ(run.exit_code, 0) << program;
    std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_TRUE(std::regex_match(
        first, std::regex(std::string(program) + R"( \(flightplanner\) \d+\.\d+\.\d+)")))
        << run.out;
  }
  EXPECT_EQ(NamesBesidePerUserFolders(dir), std::vector<std::string>{});
}

}  // namespace
