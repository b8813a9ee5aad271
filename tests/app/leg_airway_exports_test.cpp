// One airway for each leg in every export: real routes on the bundled
// library, where a Victor airway and a Jet route (or a link with
// intersections between the route's points) both fit a leg. The navigation
// log, the GPX desc, the .fms, the .pln and the route string all name the
// airway the log names; the .fpl carries no airways.
#include <gtest/gtest.h>

#include <sstream>

#include "bundled_library.h"
#include "gpx/gpx.h"
#include "routefiles/route_file_format.h"
#include "routefiles/route_string.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using routefiles::RouteFileFormat;
using testing_support::RunProgram;
using testing_support::TempDir;

class LegAirwayExports : public ::testing::Test {
 protected:
  void SetUp() override { app_testing::UseBundledLibrary(dir_); }
  testing_support::ProgramResult Vxrt(const std::vector<std::string>& args) {
    return RunProgram("vxrt", args, dir_.Str());
  }
  // The airway of each leg as the log names it ("" for none).
  std::vector<std::string> LogAirways() {
    auto log = Vxrt({"navlog", "--csv"});
    EXPECT_EQ(log.exit_code, 0) << log.out;
    std::vector<std::string> airways;
    std::istringstream lines(log.out);
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
      if (line.starts_with("vxrt:")) continue;  // a warning beside the table
      // from,to,airway,...: a name holds no comma in these routes.
      size_t first = line.find(',');
      size_t second = line.find(',', first + 1);
      airways.push_back(line.substr(second + 1, line.find(',', second + 1) - second - 1));
    }
    return airways;
  }
  route::Route Exported(const std::string& name, RouteFileFormat format) {
    EXPECT_EQ(Vxrt({"export", name}).exit_code, 0);
    routefiles::PlanRead read = routefiles::ReadPlan(format, dir_.Read(name));
    EXPECT_TRUE(read.ok) << read.error;
    return read.plan;
  }
  // Each GPX point's airway: the word after "nm" in its desc.
  std::vector<std::string> GpxAirways() {
    EXPECT_EQ(Vxrt({"export", "r.gpx"}).exit_code, 0);
    gpx::ReadResult read = gpx::ReadRoute(dir_.Read("r.gpx"));
    EXPECT_TRUE(read.ok) << read.error;
    std::vector<std::string> airways;
    for (size_t i = 1; i < read.points.size(); ++i) {
      std::istringstream words(read.points[i].description);
      std::string word, airway;
      while (words >> word && word != "nm") {
      }
      words >> airway;
      airways.push_back(airway);
    }
    return airways;
  }
  // Checks the route string against the legs: "X V23 Y" says every leg from
  // X to Y follows V23, "X Y" that the leg from X to Y follows none.
  void ExpectStringOfLegs(const std::vector<std::string>& idents,
                          const std::vector<std::string>& airways) {
    auto written = Vxrt({"route-string"});
    ASSERT_EQ(written.exit_code, 0);
    std::string text = written.out.substr(0, written.out.find('\n'));
    std::vector<std::string> words = routefiles::RouteWords({text});
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), idents.front()) << text;
    size_t at = 0;  // the row the string has reached
    for (size_t w = 1; w < words.size(); ++w) {
      std::string airway = routefiles::IsAirwayWord(words[w]) ? words[w++] : "";
      ASSERT_LT(w, words.size()) << text;
      size_t to = at + 1;
      while (!airway.empty() && to < idents.size() && idents[to] != words[w]) ++to;
      ASSERT_LT(to, idents.size()) << text << ": " << words[w];
      EXPECT_EQ(idents[to], words[w]) << text;
      for (size_t leg = at; leg < to; ++leg) EXPECT_EQ(airways[leg], airway) << text;
      at = to;
    }
    EXPECT_EQ(at + 1, idents.size()) << text;
  }
  TempDir dir_;
};

TEST_F(LegAirwayExports, EveryExportNamesTheLogsAirwayOnEveryLeg) {
  struct Case {
    std::vector<std::vector<std::string>> commands;
    size_t leg;  // a leg where the exports disagreed, from 0
    std::string airway;
  } cases[] = {
      // EUG to OED: V23 (MEA 8300) and J126 both fit.
      {{{"route", "KSEA PDX EUG OED FJS RBL SGD KSFO"}}, 2, "V23"},
      // TRM to BLH: V64 and J169.
      {{{"route", "KLAX", "KPHX"}, {"plan"}}, 2, "V64"},
      // CTF to SDZ: V155 with its intersections between them.
      {{{"route", "KCUB CTF SDZ KRDU"}}, 1, "V155"},
      // Victor airways that share legs.
      {{{"route", "KBUF BUF V14 ALB V146 PVD KPVD"}}, 1, "V14"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& command : c.commands)
      ASSERT_EQ(Vxrt(command).exit_code, 0) << command.front();
    SCOPED_TRACE(c.commands.front().back());
    std::vector<std::string> log = LogAirways();
    ASSERT_GT(log.size(), c.leg);
    EXPECT_EQ(log[c.leg], c.airway);
    EXPECT_EQ(GpxAirways(), log);
    route::Route fms = Exported("r.fms", RouteFileFormat::kFms);
    route::Route pln = Exported("r.pln", RouteFileFormat::kPln);
    ASSERT_EQ(fms.points.size(), log.size() + 1);
    ASSERT_EQ(pln.points.size(), log.size() + 1);
    std::vector<std::string> idents;
    for (size_t i = 0; i < fms.points.size(); ++i) {
      idents.push_back(fms.points[i].ident);
      if (i == 0) continue;
      EXPECT_EQ(pln.points[i].airway, log[i - 1]) << pln.points[i].ident;
      // The .fms names the destination's row ADES, whatever leads to it.
      if (i + 1 < fms.points.size()) {
        EXPECT_EQ(fms.points[i].airway, log[i - 1]) << idents[i];
      }
    }
    ExpectStringOfLegs(idents, log);
  }
}

// A plan on Victor airways alone is a low-altitude one for the simulator.
TEST_F(LegAirwayExports, APlanOnVictorAirwaysIsALowAltitudeOne) {
  ASSERT_EQ(Vxrt({"route", "KLAX", "KPHX"}).exit_code, 0);
  ASSERT_EQ(Vxrt({"plan"}).exit_code, 0);
  ASSERT_EQ(Vxrt({"export", "r.pln"}).exit_code, 0);
  std::string pln = dir_.Read("r.pln");
  EXPECT_NE(pln.find("<RouteType>LowAlt</RouteType>"), std::string::npos) << pln;
  EXPECT_EQ(pln.find("J169"), std::string::npos) << pln;
}

}  // namespace
