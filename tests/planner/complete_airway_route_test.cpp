#include <gtest/gtest.h>

#include <filesystem>

#include "airway_fixture.h"

namespace {

using airway_testing::AirwayFiles;
using Route = std::vector<float>;

constexpr float kDeparture = 1600;
constexpr float kDestination = 1601;
constexpr int kNoLinkTone = 5000;

float Intersection(int n) { return static_cast<float>(6000 + n); }

class CompleteAirwayRouteTest : public airway_testing::AirwayTest {
 protected:
  CompleteAirwayRouteTest() {
    SetDeparture(kDeparture, "DEP", 39.5f, 100);
    SetDestination(kDestination, "DST", 44, 100);
    AddVor(1, "PPP", 40, 100);
    AddVor(2, "QQQ", 41, 100);
    AddVor(3, "RRR", 42, 100);
    for (int x = 1; x <= 9; ++x) {
      ws_->IntersectionName[static_cast<size_t>(x)] = "INT" + std::to_string(x) + "X";
      ws_->IntersectionPos[static_cast<size_t>(x)] = {40.f + x / 10.f, 100.5f};
    }
    run_->airways().airway_form().IntersectionsOption = "YES";
  }
  void SetPlan(const Route& navaids) {
    planner::PlannedRoute& plan = run_->context().plan();
    plan.PlanCount = static_cast<int>(navaids.size());
    for (size_t i = 0; i < navaids.size(); ++i) {
      plan.PlanNavaid[i + 1] = navaids[i];
      plan.PlanIdent[i + 1] = "P" + std::to_string(i + 1);
    }
  }
};

TEST_F(CompleteAirwayRouteTest, IntersectionsGoInInFileOrderBetweenVorsOnly) {
  AirwayFiles()
      .Victor(1, {{2, 5, 3000, {1, 4000, 2}}})  // 4000 and above: no intersection
      .Victor(2, {{1, 5, 3000, {9}}, {3, 6, 3000, {0, 3}}})
      .Victor(3, {{2, 6, 3000, {8}}})
      .WriteTo(dir_);
  SetPlan({kDeparture, 1, 2, 3});
  Listed(run_->airways().CompleteAirwayRoute());
  EXPECT_EQ(Planned(), (Route{kDeparture, 1, Intersection(1), Intersection(2), 2, Intersection(3),
                              3, kDestination}));
  const planner::PlannedRoute& plan = run_->context().plan();
  EXPECT_EQ(plan.PlanIdent[3], "INT1X");
  EXPECT_FLOAT_EQ(plan.PlanLat[4], 40.2f);
  EXPECT_FLOAT_EQ(plan.PlanLon[4], 100.5f);
  EXPECT_EQ(plan.PlanIdent[5], "P3");  // the VOR moved up with its columns
  EXPECT_EQ(plan.PlanIdent[8], "DST");
  EXPECT_TRUE(ToneFrequencies().empty());
  EXPECT_EQ(list_shown_, 1);
}

TEST_F(CompleteAirwayRouteTest, NoIntersectionsOnJetRoutesOrWhenSwitchedOff) {
  AirwayFiles().Victor(1, {{2, 5, 3000, {1}}}).Victor(2, {{3, 6, 3000, {2}}}).WriteTo(dir_);
  for (int kind : {0, 1}) {
    run_->airways().airway_form().AirwayKind = kind;
    run_->airways().airway_form().IntersectionsOption = kind == 0 ? "NO " : "YES";
    SetPlan({kDeparture, 1, 2, 3});
    Listed(run_->airways().CompleteAirwayRoute());
    EXPECT_EQ(Planned(), (Route{kDeparture, 1, 2, 3, kDestination})) << kind;
  }
}

TEST_F(CompleteAirwayRouteTest, APointWithoutALinkOnEndsThePassWithATone) {
  struct Case {
    const char* why;
    Route plan;
    Route expected;
  } cases[] = {
      {"links do not lead on", {kDeparture, 1, 3, 2}, {kDeparture, 1, 3, 2, kDestination}},
      {"after the first segment",
       {kDeparture, 1, 2, 1, 3, 2},
       {kDeparture, 1, Intersection(1), 2, Intersection(2), 1, 3, 2, kDestination}},
      {"a waypoint cannot be loaded",
       {kDeparture, 2000, 1, 2},
       {kDeparture, 2000, 1, 2, kDestination}},
      {"nor a VOR beyond the library",
       {kDeparture, 1, 2, 7, 2},
       {kDeparture, 1, Intersection(1), 2, 7, 2, kDestination}},
  };
  ws_->VorPos[7] = {43, 100};  // a position, but beyond LibraryCount(1)
  AirwayFiles()
      .Victor(1, {{2, 5, 3000, {1}}})
      .Victor(2, {{1, 5, 3000, {2}}, {7, 5, 3000, {}}})
      .WriteTo(dir_);
  for (const Case& c : cases) {
    size_t tones_before = ToneFrequencies().size();
    SetPlan(c.plan);
    Listed(run_->airways().CompleteAirwayRoute());
    EXPECT_EQ(Planned(), c.expected) << c.why;
    std::vector<int> tones = ToneFrequencies();
    EXPECT_EQ(tones.size(), tones_before + 1) << c.why;
    EXPECT_EQ(tones.back(), kNoLinkTone) << c.why;
  }
}

TEST_F(CompleteAirwayRouteTest, InsertionKeepsRoomForTheDestinationAndAllGoesBack) {
  // 100 points in all; the first segment has three intersections, room is
  // left for two.
  Route plan{kDeparture};
  for (int i = 0; i < 99; ++i) plan.push_back(i % 2 == 0 ? 1 : 2);
  AirwayFiles().Victor(1, {{2, 5, 3000, {1, 2, 3}}}).Victor(2, {{1, 5, 3000, {4}}}).WriteTo(dir_);
  SetPlan(plan);
  ws_->WsParam[common::param::kRequest] = 1;  // started for the planning chart
  EXPECT_EQ(Chained([&] { Listed(run_->airways().CompleteAirwayRoute()); }), "vxrt");
  std::vector<float> route = Planned();
  ASSERT_EQ(route.size(), 103u);
  EXPECT_EQ(route[2], Intersection(2));
  EXPECT_EQ(route[3], Intersection(3));
  EXPECT_EQ(route[4], 2);
  EXPECT_EQ(route[102], kDestination);
  EXPECT_EQ(ws_->WsParam[common::param::kRequest], 0);
  EXPECT_EQ(ws_->WsParam[100], 103);
  for (size_t i = 1; i <= 103; ++i) EXPECT_EQ(ws_->WsParam[100 + i], route[i - 1]) << i;
  EXPECT_EQ(list_shown_, 0);
}

TEST_F(CompleteAirwayRouteTest, TheSelectionListGetsTheRouteAndTheWorksheetNothing) {
  AirwayFiles().Victor(1, {{2, 5, 3000, {}}}).WriteTo(dir_);
  SetPlan({kDeparture, 1, 2});
  ws_->WsParam[100] = -5;
  EXPECT_EQ(Chained([&] { Listed(run_->airways().CompleteAirwayRoute()); }), "");
  EXPECT_EQ(list_shown_, 1);
  EXPECT_EQ(ws_->WsParam[100], -5);
  EXPECT_EQ(ws_->WsParam[common::param::kRequest], 0);
}

TEST_F(CompleteAirwayRouteTest, TheWaypointDiskIsAskedForBeforeTheDestination) {
  AirwayFiles().Victor(1, {{2, 5, 3000, {}}}).WriteTo(dir_);
  std::filesystem::remove(dir_.path() / "vxwrnd.dat");
  SetPlan({kDeparture, 1, 2});
  Keys("{AltQ}");
  EXPECT_EQ(Chained([&] { Listed(run_->airways().CompleteAirwayRoute()); }), "vxrt");
  EXPECT_EQ(testing_support::Row(*machine_, 10),
            std::string(19, ' ') + "Insert Ventrolux disk #2 in the data drive.");
  EXPECT_EQ(ws_->WsParam[common::param::kRequest], 99);
  EXPECT_EQ(run_->context().plan().PlanCount, 3);
}

}  // namespace
