// The navigation log of a real route: KSEA to KSFO planned along Victor
// airways on the bundled library, through the programs as a pilot runs them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) fields.push_back(cell);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

TEST(NavlogVictorRoute, EachLegOfAVictorRouteFromSeattleToSanFranciscoNamesItsAirway) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  // I on the worksheet, then V on the planner's list, C on the airway form
  // and W: the Victor route goes back to the worksheet.
  ASSERT_EQ(RunProgram("vxrt", {"--display", "headless", "--keys", "I", "--no-chain"}, dir.Str())
                .exit_code,
            0);
  auto planned = RunProgram("vxaws",
                            {"--display", "headless", "--virtual-clock", "--no-chain", "--keys",
                             "{Wait 40}V{Wait 20}C{Wait 100}W"},
                            dir.Str());
  ASSERT_EQ(planned.exit_code, 0) << planned.out;
  ASSERT_EQ(RunProgram("vxrt",
                       {"set", "tas=120", "wind=270/25", "fuel=9.5", "onboard=40", "reserve=45",
                        "date=2026-12-25"},
                       dir.Str())
                .exit_code,
            0);
  auto log = RunProgram("vxrt", {"navlog", "--csv"}, dir.Str());
  ASSERT_EQ(log.exit_code, 0) << log.out;
  std::vector<std::vector<std::string>> rows = CsvRows(log.out);
  ASSERT_GT(rows.size(), 10u) << log.out;
  for (const auto& row : rows) ASSERT_EQ(row.size(), 24u) << log.out;

  // The airport to its VOR and the VOR to the airport at the other end are
  // off the airways; every leg between them follows one, with its MEA.
  EXPECT_EQ(rows[1][0], "SEATTLE SEA");
  EXPECT_EQ(rows[1][2], "");
  EXPECT_EQ(rows[1][19], "116.80");  // SEA's frequency
  EXPECT_EQ(rows.back()[1], "SAN FRAN SFO");
  EXPECT_EQ(rows.back()[2], "");
  std::set<std::string> airways;
  for (size_t i = 2; i + 1 < rows.size(); ++i) {
    SCOPED_TRACE(rows[i][0] + " to " + rows[i][1]);
    ASSERT_EQ(rows[i][2].substr(0, 1), "V");
    EXPECT_GE(std::stoi(rows[i][3]), 2000);  // a Victor segment's MEA, feet
    airways.insert(rows[i][2]);
  }
  EXPECT_EQ(rows[2][0] + " " + rows[2][1] + " " + rows[2][2] + " " + rows[2][3],
            "SEA MCKEN V23 5000");
  EXPECT_EQ(airways, (std::set<std::string>{"V23", "V87", "V121"}));
  // Southbound along the coast: true courses near south, variation 13 to 15
  // degrees east.
  for (size_t i = 2; i + 1 < rows.size(); ++i) {
    int tc = std::stoi(rows[i][4]), var = std::stoi(rows[i][5]);
    EXPECT_GE(tc, 150);
    EXPECT_LE(tc, 210);
    EXPECT_GE(var, 13);
    EXPECT_LE(var, 15);
    EXPECT_EQ(std::stoi(rows[i][6]), tc - var);
  }
  // The airport is 0.9 nm from its VOR: a short leg with its course.
  EXPECT_EQ(rows[1][10], "0.9");
  EXPECT_EQ(rows[1][4], "173");
  // It and what remains after it make the whole route's length.
  EXPECT_NEAR(std::stod(rows.back()[11]), std::stod(rows[1][10]) + std::stod(rows[1][12]), 0.051);
}

}  // namespace
