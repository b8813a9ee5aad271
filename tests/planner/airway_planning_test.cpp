#include <gtest/gtest.h>

#include "airway_fixture.h"

namespace {

using airway_testing::AirwayFiles;
using Route = std::vector<float>;

float Intersection(int n) { return static_cast<float>(6000 + n); }

// A small library along the meridian 100 W: the form, the search and the
// completion together, as the V and J commands run them.
class AirwayPlanningTest : public airway_testing::AirwayTest {
 protected:
  AirwayPlanningTest() {
    SetDeparture(1600, "DEP", 40, 100);
    SetDestination(1601, "DST", 43, 100);
    AddVor(1, "NEA", 40.5f, 100);
    AddVor(2, "MID", 41.5f, 100.1f);
    AddVor(3, "FAR", 42.5f, 100);
    AddVor(4, "OFF", 41.5f, 101.5f);  // beside the corridor
    AddCandidate(2, "MID", 90);
    AddCandidate(1750, "AIRPORT", 60);
    AddCandidate(3, "FAR", 150);
    AddCandidate(1, "NEA", 30);
    for (int x = 1; x <= 9; ++x) {
      ws_->IntersectionName[static_cast<size_t>(x)] = "FIX" + std::to_string(x) + "A";
      ws_->IntersectionPos[static_cast<size_t>(x)] = {40.f + x / 5.f, 100.05f};
    }
  }
};

TEST_F(AirwayPlanningTest, JetWithEveryFieldEmptyGoesFromNearestToFarthest) {
  AirwayFiles()
      .Jet(1, {{4, 20}, {2, 10}})
      .Jet(2, {{1, 10}, {3, 10}, {4, 30}})
      .Jet(3, {{2, 10}})
      .WriteTo(dir_);
  Keys("C");
  Listed(run_->airways().RunAirwayForm(1));
  EXPECT_EQ(Planned(), (Route{1600, 1, 2, 3, 1601}));
  const planner::PlannedRoute& plan = run_->context().plan();
  EXPECT_EQ(plan.PlanIdent[1], "DEP");
  EXPECT_EQ(plan.PlanIdent[3], "MID");
  EXPECT_FLOAT_EQ(plan.PlanLon[3], 100.1f);
  EXPECT_EQ(plan.PlanIdent[5], "DST");
  EXPECT_EQ(list_shown_, 1);
  EXPECT_TRUE(ToneFrequencies().empty());
}

TEST_F(AirwayPlanningTest, VictorInsertsIntersectionsBetweenVorsOnly) {
  // The departure and destination are VORs here, with intersections on
  // their own segments that must stay out.
  AddVor(5, "DEV", 40, 100);
  AddVor(6, "DSV", 43, 100);
  SetDeparture(5, "DEV", 40, 100);
  SetDestination(6, "DSV", 43, 100);
  AirwayFiles()
      .Victor(5, {{1, 7, 2000, {7}}})
      .Victor(1, {{5, 7, 2000, {7}}, {2, 8, 3000, {1, 2}}})
      .Victor(2, {{1, 8, 3000, {2, 1}}, {3, 8, 3000, {3}}})
      .Victor(3, {{2, 8, 3000, {3}}, {6, 9, 3000, {8}}})
      .WriteTo(dir_);
  struct Case {
    const char* keys;
    Route route;
  } cases[] = {
      {"C", {5, 1, Intersection(1), Intersection(2), 2, Intersection(3), 3, 6}},
      {"IC", {5, 1, 2, 3, 6}},
      {"IIC", {5, 1, Intersection(1), Intersection(2), 2, Intersection(3), 3, 6}},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    Listed(run_->airways().RunAirwayForm(0));
    EXPECT_EQ(Planned(), c.route) << c.keys;
  }
  EXPECT_EQ(run_->context().plan().PlanIdent[3], "FIX1A");
}

TEST_F(AirwayPlanningTest, AStartVorLinkedToTheLastVorGivesJustThoseTwo) {
  AirwayFiles()
      .Victor(1, {{2, 8, 3000, {}}, {3, 9, 3000, {}}})
      .Victor(2, {{1, 8, 3000, {}}, {3, 8, 3000, {}}})
      .WriteTo(dir_);
  Keys("SneaLfarC");
  Listed(run_->airways().RunAirwayForm(0));
  EXPECT_EQ(Planned(), (Route{1600, 1, 3, 1601}));
  EXPECT_EQ(run_->airways().airway_form().StartVorEntered, 1);
}

}  // namespace
