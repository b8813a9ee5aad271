// The Victor planning chart as a pilot meets it: on the worksheet a route
// from Buffalo to Providence on the bundled US library, V, the chart built
// leg by leg, a point taken out on the zoom, and the route back on the
// worksheet with the intersections of its airways.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

constexpr int kWaitingForKeys = 3;

// Five choices from BUF: GEE GGT ALB CTR BAF, each the best one.
constexpr const char* kToBaf = "VC{Enter}{Enter}{Enter}{Enter}{Enter}";
// On the zoom the cursor goes to CTR, the sixth entry, which goes.
constexpr const char* kWithoutCtr = "Z{Down}{Down}{Down}{Down}{Down}{Del}";

class VictorChartSession : public ::testing::Test {
 protected:
  void SetUp() override {
    app_testing::UseBundledLibrary(dir_);
    ASSERT_EQ(RunProgram("vxrt", {"route", "KBUF", "KPVD"}, dir_.Str()).exit_code, 0);
  }
  // The worksheet's screens with a key script; the screen at the end.
  std::vector<std::string> Session(const std::string& keys, int exit_code = kWaitingForKeys) {
    auto run = RunProgram(
        "vxrt",
        {"--display", "headless", "--virtual-clock", "--keys", keys, "--dump-screen", "screen.txt"},
        dir_.Str());
    EXPECT_EQ(run.exit_code, exit_code) << run.out;
    std::vector<std::string> rows;
    std::istringstream dump(dir_.Read("screen.txt"));
    std::string line;
    for (int i = 0; i < 25 && std::getline(dump, line); ++i) {
      line.erase(line.find_last_not_of(' ') + 1);
      rows.push_back(line);
    }
    rows.resize(25);
    return rows;
  }
  // The worksheet's rows: number, library number and name of each.
  std::vector<std::string> WorksheetRoute() {
    auto shown = RunProgram("vxrt", {"show"}, dir_.Str());
    std::vector<std::string> route;
    std::istringstream lines(shown.out);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("vxrt: ", 0) == 0) continue;  // the library's data cycle
      std::istringstream cells(line);
      std::string row, number, name;
      std::getline(cells, row, '\t');
      std::getline(cells, number, '\t');
      std::getline(cells, name, '\t');
      route.push_back(name);
    }
    return route;
  }
  TempDir dir_;
};

TEST_F(VictorChartSession, FromTheWorksheetThroughTheChartAndTheZoomBackToTheWorksheet) {
  std::vector<std::string> form = Session("V");
  EXPECT_EQ(form[9], std::string(19, ' ') + "Starting VOR in route.....:   BUF");
  EXPECT_EQ(form[10], std::string(19, ' ') + "Last VOR in route.........:   PVD");
  EXPECT_EQ(form[11], std::string(19, ' ') + "Intersections.............:   YES");

  std::vector<std::string> chart = Session("VC");
  EXPECT_EQ(chart[0].substr(chart[0].size() - 17), "--- From BUF ----");
  EXPECT_EQ(chart[2].substr(57), "N   █►GEE  14  6.0  329");
  EXPECT_EQ(chart[23].substr(63), "---- To PVD -----");

  std::vector<std::string> zoom = Session(std::string(kToBaf) + kWithoutCtr);
  EXPECT_NE(zoom[0].find("Z O O M   C O M P C H A R T"), std::string::npos);
  const char* listed[] = {"BUF  - - - -  BUF", "BUF  14  6.0  GEE", "GEE  14  4.0  GGT",
                          "GGT  14  5.0  ALB", "ALB  - - - -  BAF", "BAF  - - - -"};
  for (size_t i = 0; i < std::size(listed); ++i)
    EXPECT_EQ(zoom[2 + i].substr(zoom[2 + i].size() - std::string(listed[i]).size()), listed[i])
        << i;
  EXPECT_EQ(zoom[8].size(), 0u);

  // Back on the chart at BAF, two more choices reach PVD and the question.
  std::vector<std::string> question =
      Session(std::string(kToBaf) + kWithoutCtr + "{Esc}{Enter}{Enter}");
  EXPECT_EQ(question[10], std::string(19, ' ') + "Return to worksheet (Y/N)?");

  std::vector<std::string> worksheet =
      Session(std::string(kToBaf) + kWithoutCtr + "{Esc}{Enter}{Enter}Y");
  EXPECT_NE(worksheet[0].find("R O U T E   W O R K S H E E T"), std::string::npos);
  // Intersections go in along the airways up to ALB; from there the route
  // follows no airway the files know, so the pass ends.
  std::vector<std::string> route = WorksheetRoute();
  const std::vector<std::string> expected = {
      "BUFFALO BUF", "BUF", "GEE",   "UMAGY", "BEEPS", "SCIPO",       "BOCKS",
      "VESPE",       "GGT", "SHERB", "BROOD", "COOES", "COBIA",       "CASIL",
      "CEDOR",       "ALB", "BAF",   "PUT",   "PVD",   "THEODORE PVD"};
  EXPECT_EQ(route, expected);
}

TEST_F(VictorChartSession, EachAdapterDrawsTheChartInItsOwnMode) {
  struct Case {
    const char* adapter;
    unsigned width, height;
  };
  for (const Case& c : {Case{"cga", 640, 200}, Case{"ega", 640, 350}, Case{"hercules", 720, 348}}) {
    SCOPED_TRACE(c.adapter);
    ASSERT_EQ(
        RunProgram("vxrt", {"set", std::string("adapter=") + c.adapter}, dir_.Str()).exit_code, 0);
    auto run = RunProgram(
        "vxrt",
        {"--display", "headless", "--virtual-clock", "--keys", "VC", "--dump-picture", "chart.png"},
        dir_.Str());
    ASSERT_EQ(run.exit_code, kWaitingForKeys) << run.out;
    std::string png = dir_.Read("chart.png");
    ASSERT_GT(png.size(), 24u);
    auto be32 = [&png](size_t at) {
      unsigned v = 0;
      for (size_t i = at; i < at + 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[i]);
      return v;
    };
    EXPECT_EQ(be32(16), c.width);
    EXPECT_EQ(be32(20), c.height);
  }
}

}  // namespace
