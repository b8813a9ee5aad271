// The whole chain as a script uses it: the worksheet sets a route on the
// bundled US library, runs the planner in automatic mode and shows the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

std::vector<std::vector<std::string>> Rows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) fields.push_back(cell);
    if (fields.size() >= 3) rows.push_back(fields);
  }
  return rows;
}

TEST(WorksheetPlan, AutomaticSelectionReturnsARouteForARealPairAndTheWorksheetShowsIt) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);

  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  auto planned = RunProgram("vxrt", {"plan"}, dir.Str());
  ASSERT_EQ(planned.exit_code, 0) << planned.out;
  auto shown = RunProgram("vxrt", {"show"}, dir.Str());
  std::vector<std::vector<std::string>> rows = Rows(shown.out);
  ASSERT_GT(rows.size(), 4u) << shown.out;
  EXPECT_EQ(rows.front()[2], "SEATTLE SEA");
  EXPECT_EQ(rows.back()[2], "SAN FRAN SFO");
  // Every point between is a library point, in order of rows.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    EXPECT_NE(rows[i][1], "0") << shown.out;
  }
}

// An airway plan switches every waypoint kind off for its own list; the
// pilot's choice must come back to the worksheet with the route.
TEST(WorksheetPlan, AnAirwayPlanLeavesThePilotsWaypointKindsAsTheyWere) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  auto plan_from_scratch = [&dir] {
    EXPECT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
    auto planned = RunProgram("vxrt", {"plan"}, dir.Str());
    EXPECT_EQ(planned.exit_code, 0) << planned.out;
    return planned.out;
  };
  const std::string before = plan_from_scratch();
  ASSERT_GT(Rows(before).size(), 2u) << before;

  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  // I: the list; V, C: a Victor route from an empty form; W: back with it.
  auto airway =
      RunProgram("vxrt", {"--display", "headless", "--virtual-clock", "--keys", "IVCW"}, dir.Str());
  ASSERT_EQ(airway.exit_code, 3) << airway.out;
  EXPECT_EQ(plan_from_scratch(), before);
}

}  // namespace

namespace {

// A spacing at which the planner finds nothing to go on with: the plan says
// why and fails, on the command line and on the screens' message row.
TEST(WorksheetPlan, APlanThatFindsNoWaypointAtTheSpacingSaysWhy) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KBOS", "KLAX"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "spacing=14"}, dir.Str()).exit_code, 0);
  const std::string why =
      "No waypoint in reach of the departure at 14 nm spacing: choose a larger spacing";
  auto planned = RunProgram("vxrt", {"plan"}, dir.Str());
  EXPECT_EQ(planned.exit_code, 1);
  EXPECT_NE(planned.out.find("vxrt: " + why + "\n"), std::string::npos) << planned.out;

  auto screens = RunProgram("vxrt",
                            {"--display", "headless", "--virtual-clock", "--keys", "W{Wait 1}",
                             "--dump-screen", "screen.txt"},
                            dir.Str());
  EXPECT_EQ(screens.exit_code, 3) << screens.out;
  EXPECT_NE(dir.Read("screen.txt").find(why), std::string::npos) << dir.Read("screen.txt");
}

}  // namespace
