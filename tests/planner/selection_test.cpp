#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "common/basic_format.h"
#include "common/chain.h"
#include "planner/selection/selection_rounding.h"
#include "planner_fixture.h"

namespace {

using planner_testing::AddEntries;
using planner_testing::Entry;
using planner_testing::PlannerFixture;
using planner_testing::SetRoute;
using planner_testing::VorFile;
using Options = std::array<std::string, 5>;

const Options kAllTypes = {"NO ", "YES", "YES", "YES", "YES"};
const Options kDmeOnly = {"YES", "NO ", "NO ", "NO ", "NO "};

// The quick rounding of distances and scores gives what the system's own
// rounding gives: halves and their neighbours, the ends of the quick range,
// and what lies outside it.
TEST(RoundMiles, RoundsAsRoundHalfEvenDoes) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               0.5f,
                               1.5f,
                               2.5f,
                               -0.5f,
                               -2.5f,
                               8388607.5f,
                               8388608.0f,
                               8388609.0f,
                               1e30f,
                               -1e30f,
                               std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::denorm_min()};
  for (int n = 0; n < 70000; ++n) {
    float half = static_cast<float>(n) + 0.5f;
    values.insert(values.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1e9f)});
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> miles(0, 9e6f);
  for (int i = 0; i < 100000; ++i) values.push_back(miles(random));
  for (float v : values) ASSERT_EQ(planner::RoundMiles(v), common::RoundHalfEven(v)) << v;
}

TEST(SelectionFilter, TheTestsDecideInTheirOrder) {
  struct Case {
    Options o;
    std::string ident;
    int navaid;
    int dist;
    float widen;
    bool fits;
  } cases[] = {
      {kAllTypes, "ANY NAME  /N", 1600, 60, 1, true},   // every type on: the kind is not looked at
      {kAllTypes, "ANY NAME  /N", 1600, 91, 1, false},  // the window comes first
      {kAllTypes, "ANY NAME  /N", 1600, 30, 1, true},   // both window edges are inside
      {kAllTypes, "ANY NAME  /N", 1600, 90, 1, true},
      {kAllTypes, "ANY NAME  /N", 1600, 29, 1, false},
      {kAllTypes, "ANY NAME  /N", 1600, 108, 1.2f, true},  // only the upper edge widens
      {kAllTypes, "ANY NAME  /N", 1600, 109, 1.2f, false},
      {kAllTypes, "ANY NAME  /N", 1600, 29, 1.2f, false},
      {{"YES", "YES", "YES", "YES", "YES"}, "QUINCY    /V", 1511, 60, 1, false},  // DME: VOR file
                                                                                  // only
      {kDmeOnly, "IRK", 2, 60, 1, true},
      {kDmeOnly, "IRKSVILLE", 2, 60, 1, false},  // not 3 characters: not a VOR
      {{"NO ", "YES", "NO ", "NO ", "NO "}, "KEOKUK    /N", 1512, 60, 1, false},
      {{"NO ", "NO ", "NO ", "YES", "NO "}, "KEOKUK    /N", 1512, 60, 1, true},
      {{"NO ", "YES", "YES", "NO ", "NO "}, "LACON     /O", 1513, 60, 1, false},
      {{"NO ", "NO ", "NO ", "NO ", "YES"}, "LACON     /O", 1513, 60, 1, true},
      {{"NO ", "NO ", "YES", "NO ", "NO "}, "IRK", 2, 60, 1, false},
      {{"NO ", "NO ", "YES", "NO ", "NO "}, "QUINCY    /V", 1511, 60, 1, false},
      {{"NO ", "YES", "NO ", "NO ", "NO "}, "QUINCY    /V", 1511, 60, 1, true},
      {{"NO ", "YES", "NO ", "NO ", "NO "}, "KIRKSVILLE  ", 1503, 60, 1, false},  // an airport
      {{"NO ", "NO ", "YES", "NO ", "NO "}, "KIRKSVILLE  ", 1503, 60, 1, true},
      {{"NO ", "YES", "NO ", "NO ", "NO "}, "ODD POINT /X", 1514, 60, 1, true},  // "/" leads: no
                                                                                 // airport
      // A switch that is neither "YES" nor "NO " decides nothing.
      {{"NO ", "NO ", "NO ", "NO", "NO "}, "KEOKUK    /N", 1512, 60, 1, true},
  };
  for (const Case& c : cases) {
    PlannerFixture f;
    f.ws_->SelectOption = c.o;
    planner::CandidateTable& t = f.run_->selection().candidates();
    t.CandCount = 1;
    t.CandIdent[1] = c.ident;
    t.CandNavaid[1] = static_cast<int16_t>(c.navaid);
    t.CandDist[1] = static_cast<int16_t>(c.dist);
    f.run_->selection().window().WindowLow = 30;
    f.run_->selection().window().WindowHigh = 90;
    f.run_->selection().window().WidenFactor = c.widen;
    EXPECT_EQ(f.run_->selection().CandidateFits(1), c.fits)
        << c.o[0] << "|" << c.o[1] << "|" << c.o[2] << "|" << c.o[3] << "|" << c.o[4] << " "
        << c.ident << " " << c.dist << " x" << c.widen;
  }
}

// Departure at 30 N, destination 600 nm north of it on the same meridian:
// a candidate d nm out lies at 30 + d / 60.
class SelectionTest : public ::testing::Test, public PlannerFixture {
 protected:
  void SetUp() override {
    ws_->WorksheetMark = "VX";
    ws_->SelectOption = kAllTypes;
    ws_->VorSpacing = 60;
    ws_->WsParam[5] = 1;  // the list is shown at the end, nothing is handed back
    SetRoute(*ws_, {1501, "DEP", 30, 80}, {1502, "DST", 40, 80});
  }
  static Entry At(int number, const std::string& ident, float miles, float lon = 80) {
    return {number, ident, 30 + miles / 60, lon};
  }
  std::vector<int> Select() {
    run_->selection().PrepareSelection();
    run_->selection().CorridorSearch();
    run_->selection().SelectWaypoints();
    run_->selection_screen().EndSelection();
    std::vector<int> numbers;
    const planner::PlannedRoute& p = run_->context().plan();
    for (int i = 1; i <= p.PlanCount; ++i)
      numbers.push_back(static_cast<int>(p.PlanNavaid[static_cast<size_t>(i)]));
    return numbers;
  }
};

TEST_F(SelectionTest, AnEmptyWindowIsWidenedUpwardsUpToTwoPointEightTimes) {
  struct Case {
    float miles;
    bool chosen;
  } cases[] = {{100, true}, {252, true}, {253, false}, {29, false}};
  for (const Case& c : cases) {
    SetUp();
    AddEntries(*ws_, {At(1, "AAA", c.miles)});
    std::vector<int> expected =
        c.chosen ? std::vector<int>{1501, 1, 1502} : std::vector<int>{1501, 1502};
    EXPECT_EQ(Select(), expected) << c.miles;
  }
}

TEST_F(SelectionTest, EqualScoresGoToTheFirstCandidateButTheDmeSortTriesTheLaterOneFirst) {
  ws_->VorSpacing = 300;  // one waypoint reaches the destination's window
  Entry east{1, "EEE", 34, 79.9f};
  Entry west{2, "WWW", 34, 80.1f};  // the mirror image: the same score
  AddEntries(*ws_, {east, west});
  EXPECT_EQ(Select(), (std::vector<int>{1501, 1, 1502}));

  ws_->SelectOption = kDmeOnly;
  dir_.Write("vxvrnd.dat", VorFile({true, true}));
  EXPECT_EQ(Select(), (std::vector<int>{1501, 2, 1502}));
  dir_.Write("vxvrnd.dat", VorFile({true, false}));
  EXPECT_EQ(Select(), (std::vector<int>{1501, 1, 1502}));
}

TEST_F(SelectionTest, OnlyDmeTakesTheBestVorThatHasDmeAndNoFileMeansNone) {
  ws_->SelectOption = kDmeOnly;
  ws_->VorSpacing = 300;
  AddEntries(*ws_, {At(1, "OFF", 240, 80.8f), At(2, "ONL", 240), At(3, "NEA", 240, 80.3f),
                    At(1503, "QUINCY    /V", 240)});
  dir_.Write("vxvrnd.dat", VorFile({true, false, true}));
  EXPECT_EQ(Select(), (std::vector<int>{1501, 3, 1502}));  // 2 is nearer the line but has no DME
  std::filesystem::remove(dir_.path() / "vxvrnd.dat");
  EXPECT_EQ(Select(), (std::vector<int>{1501, 1502}));
}

TEST_F(SelectionTest, TheRouteStopsAtNinetyOnePointsBeforeTheDestination) {
  SetRoute(*ws_, {1501, "DEP", 0, 80}, {1502, "DST", 30, 80});
  ws_->VorSpacing = 10;
  std::vector<Entry> every_ten_miles;
  for (int n = 1; n <= 179; ++n) every_ten_miles.push_back({n, "V", n / 6.0f, 80});
  AddEntries(*ws_, every_ten_miles);
  std::vector<int> route = Select();
  ASSERT_EQ(route.size(), 92u);
  EXPECT_EQ(route[90], 90);
  EXPECT_EQ(route[91], 1502);
}

TEST_F(SelectionTest, ItStopsOnceTheLastWaypointsDistancePlusTheHighSpacingReachesTheDestination) {
  ws_->VorSpacing = 200;  // window 100..300, then 100..300 past each waypoint
  struct Case {
    float first;
    std::vector<int> route;
  } cases[] = {{300, {1501, 1, 1502}}, {299, {1501, 1, 2, 1502}}};
  for (const Case& c : cases) {
    SetUp();
    ws_->VorSpacing = 200;
    AddEntries(*ws_, {At(1, "AAA", c.first), At(2, "BBB", 450)});
    EXPECT_EQ(Select(), c.route) << c.first;
  }
}

TEST_F(SelectionTest, WithEverySwitchOffOnlyTheDepartureAndDestinationRemain) {
  ws_->SelectOption = {"NO", "NO ", "NO ", "NO", "NO "};  // "NO" counts once made "NO "
  AddEntries(*ws_, {At(1, "AAA", 60)});
  EXPECT_EQ(Select(), (std::vector<int>{1501, 1502}));
  EXPECT_EQ(ws_->SelectOption[0], "NO ");
  EXPECT_EQ(ws_->SelectOption[3], "NO ");
}

TEST(AutomaticSelection, HandsTheRouteBackAtOnceWithOnlyPlanningRouteShown) {
  PlannerFixture f;
  planner_testing::FillKansasCityToChicago(*f.ws_);
  f.ws_->WsParam[5] = 0;
  f.ws_->WsParam[20] = -2;
  EXPECT_EQ(f.RunModule(""), "vxrt");
  std::vector<float> handed(f.ws_->WsParam.begin() + 100, f.ws_->WsParam.begin() + 108);
  EXPECT_EQ(handed, (std::vector<float>{7, 1501, 13, 2, 4, 4501, 1507, 1502}));
  EXPECT_EQ(f.ws_->WsParam[20], -2);
  std::vector<std::string> screen(25, "");
  screen[11] = std::string(29, ' ') + "Planning Route";
  EXPECT_EQ(f.Rows(), screen);
}

}  // namespace
