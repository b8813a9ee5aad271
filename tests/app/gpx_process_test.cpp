// GPX files as a user moves them between vxrt and other tools: the bundled
// library, vxrt as a command, gpsbabel and xmllint where they are installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bundled_library.h"
#include "gpx/gpx.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

// A program on PATH, or "" when it is not installed.
std::string Tool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

class GpxProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TempDir* dir : {&planned_, &empty_}) {
      app_testing::UseBundledLibrary(*dir);
    }
    gpx_ = (files_.path() / "route.gpx").string();
  }
  // KSEA to KSFO as the planner makes it; the rows as show prints them.
  std::string PlannedRoute() {
    EXPECT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, planned_.Str()).exit_code, 0);
    EXPECT_EQ(RunProgram("vxrt", {"plan"}, planned_.Str()).exit_code, 0);
    return RunProgram("vxrt", {"show"}, planned_.Str()).out;
  }
  std::string Exported() {
    std::string rows = PlannedRoute();
    auto exported = RunProgram("vxrt", {"export", gpx_}, planned_.Str());
    EXPECT_EQ(exported.exit_code, 0) << exported.out;
    // It says what it wrote, a point a row.
    // show's last line, the data cycle, is no row.
    size_t points =
        std::count(rows.begin(), rows.end(), '\n') - (rows.find("vxrt: data") != std::string::npos);
    EXPECT_EQ(exported.out, gpx_ + ": " + std::to_string(points) + " points\n");
    return rows;
  }

  TempDir planned_, empty_, files_;
  std::string gpx_;
};

TEST_F(GpxProcess, APlannedRouteExportedImportsIntoAnEmptyWorksheetRowForRow) {
  std::string rows = Exported();
  ASSERT_GT(std::count(rows.begin(), rows.end(), '\n'), 4) << rows;
  ASSERT_FALSE(std::filesystem::exists(empty_.path() / "worksheet.blk"));
  auto imported = RunProgram("vxrt", {"import", gpx_}, empty_.Str());
  EXPECT_EQ(imported.exit_code, 0) << imported.out;
  EXPECT_EQ(RunProgram("vxrt", {"show"}, empty_.Str()).out, rows);
}

TEST_F(GpxProcess, GpsbabelReadsTheSamePointsAndXmllintFindsTheFileWellFormed) {
  std::string gpsbabel = Tool("gpsbabel"), xmllint = Tool("xmllint");
  if (gpsbabel.empty() || xmllint.empty())
    GTEST_SKIP() << "needs gpsbabel and xmllint (Debian packages gpsbabel, libxml2-utils)";
  Exported();
  auto lint = RunProgram(xmllint, {"--noout", gpx_}, files_.Str());
  EXPECT_EQ(lint.exit_code, 0);
  EXPECT_EQ(lint.out, "");
  // gpsbabel's CSV: latitude, longitude to five decimals, the identifier.
  gpx::ReadResult ours = gpx::ReadRoute(files_.Read("route.gpx"));
  ASSERT_TRUE(ours.ok) << ours.error;
  std::string expected;
  for (const gpx::Point& p : ours.points) {
    char line[128];
    std::snprintf(line, sizeof line, "%.5f, %.5f, %s\n", p.latitude, p.longitude,
                  p.comment.c_str());
    expected += line;
  }
  auto csv = RunProgram(gpsbabel, {"-i", "gpx", "-f", gpx_, "-o", "csv", "-F", "-"}, files_.Str());
  EXPECT_EQ(csv.exit_code, 0);
  EXPECT_EQ(csv.out, expected);
  EXPECT_NE(csv.out.find("-122.31232, KSEA\n"), std::string::npos) << csv.out;
}

TEST_F(GpxProcess, AGpxFileGpsbabelWroteFromACsvImports) {
  std::string gpsbabel = Tool("gpsbabel");
  if (gpsbabel.empty()) GTEST_SKIP() << "needs gpsbabel (Debian package gpsbabel)";
  files_.Write("points.csv",
               "47.4502, -122.3123, KSEA\n45.3532, -122.9782, UBG\n"
               "37.6191, -122.3749, San Francisco Intl\n45.0, -121.0, MY FARM\n");
  auto made = RunProgram(
      gpsbabel, {"-i", "csv", "-f", "points.csv", "-o", "gpx", "-F", "points.gpx"}, files_.Str());
  ASSERT_EQ(made.exit_code, 0) << made.out;
  auto imported =
      RunProgram("vxrt", {"import", (files_.path() / "points.gpx").string()}, empty_.Str());
  EXPECT_EQ(imported.exit_code, 0) << imported.out;
  EXPECT_EQ(RunProgram("vxrt", {"show"}, empty_.Str()).out,
            "1\t1573\tSEATTLE SEA\t47 27.01N\t122 18.74W\t\t\n"
            "2\t980\tUBG\t45 21.19N\t122 58.69W\tNEWBERG\t\n"
            "3\t1576\tSAN FRAN SFO\t37 37.12N\t122 22.50W\t\t\n"
            "4\t0\tMY FARM\t45 00.00N\t121 00.00W\t\t\n"
            "vxrt: data 2013.10 out of date\n");
}

TEST_F(GpxProcess, AFileThatCannotBeWrittenOrReadFailsAndChangesNothing) {
  std::string rows = Exported();
  std::string before = files_.Read("route.gpx");
  files_.Write("folder/x", "");
  for (auto [target, reason] :
       {std::pair{(files_.path() / "missing" / "r.gpx").string(), "No such file or directory"},
        std::pair{(files_.path() / "folder").string(), "Is a directory"}}) {
    auto failed = RunProgram("vxrt", {"export", target}, planned_.Str());
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_EQ(failed.out, "vxrt: cannot write " + target + ": " + reason + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(files_.path() / "missing"));
  EXPECT_FALSE(std::filesystem::exists(files_.path() / "folder.new"));
  EXPECT_TRUE(std::filesystem::is_directory(files_.path() / "folder"));

  files_.Write("notes.gpx", "KSEA then KSFO\n");
  for (std::string source :
       {(files_.path() / "notes.gpx").string(), (files_.path() / "folder").string()}) {
    auto failed = RunProgram("vxrt", {"import", source}, planned_.Str());
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_NE(failed.out.find(source), std::string::npos) << failed.out;
  }
  auto missing = RunProgram("vxrt", {"import", "missing.gpx"}, planned_.Str());
  EXPECT_EQ(missing.out, "vxrt: cannot read missing.gpx: No such file or directory\n");
  {
    testing_support::FileSizeLimit full_disk(1024);
    auto unsaved = RunProgram("vxrt", {"route", "KSEA", "KSFO"}, planned_.Str());
    EXPECT_EQ(unsaved.exit_code, 1);
    EXPECT_EQ(unsaved.out, "vxrt: cannot save the worksheet block: File too large\n");
  }
  EXPECT_EQ(RunProgram("vxrt", {"show"}, planned_.Str()).out, rows);
  EXPECT_EQ(files_.Read("route.gpx"), before);
}

}  // namespace
