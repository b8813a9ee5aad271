#include <gtest/gtest.h>

#include "airway_fixture.h"

namespace {

using airway_testing::AirwayFiles;

constexpr float kDeparture = 1600;  // an airport
constexpr float kDestination = 1601;
constexpr int kBacktrackTone = 2000;
constexpr int kGiveUpTone = 400;

// A search along the meridian 100 W, heading north.
class PlanAirwayRouteTest : public airway_testing::AirwayTest {
 protected:
  PlanAirwayRouteTest() {
    SetDeparture(kDeparture, "DEP", 39.5f, 100);
    SetDestination(kDestination, "DST", 44, 100);
  }
  void Plan(float start, float last, float midpoint = 0, float preferred = 0, int entered = 0) {
    planner::AirwayForm& form = run_->airways().airway_form();
    form.StartVor = start;
    form.LastVor = last;
    form.MidpointVor = midpoint;
    form.PreferredAirway = preferred;
    form.StartVorEntered = entered;
    form.IntersectionsOption = "NO ";
    Listed(run_->airways().PlanAirwayRoute());
  }
  // The route without the departure and destination that frame every one.
  std::vector<float> Middle() {
    std::vector<float> route = Planned();
    EXPECT_GE(route.size(), 2u);
    EXPECT_EQ(route.front(), kDeparture);
    EXPECT_EQ(route.back(), kDestination);
    return std::vector<float>(route.begin() + 1, route.end() - 1);
  }
};

using Route = std::vector<float>;

TEST_F(PlanAirwayRouteTest, PreferredAirwayIsTakenWhenBelowElevenTenthsOfTheBest) {
  // From C the best is A (total 200); B on airway 7 costs 218 (9 %) or 220
  // (10 %).
  struct Case {
    float b_lat;
    float preferred;
    int next;
  } cases[] = {
      {39.85f, 7, 4},
      {40 - 1 / 6.0f, 7, 3},
      {39.85f, 0, 3},  // no preferred airway
      {39.85f, 5, 3},  // A's own airway
  };
  for (const Case& c : cases) {
    AddVor(1, "CCC", 40, 100);
    AddVor(2, "TTT", 43 + 1 / 3.0f, 100);
    AddVor(3, "AAA", 41, 100);
    AddVor(4, "BBB", c.b_lat, 100);
    AirwayFiles()
        .Victor(1, {{3, 5, 3000, {}}, {4, 7, 3000, {}}})
        .Victor(3, {{1, 5, 3000, {}}, {2, 5, 3000, {}}})
        .Victor(4, {{1, 7, 3000, {}}, {2, 7, 3000, {}}})
        .WriteTo(dir_);
    Plan(1, 2, 0, c.preferred);
    EXPECT_EQ(Middle(), (Route{1, static_cast<float>(c.next), 2})) << c.b_lat << " " << c.preferred;
  }
}

TEST_F(PlanAirwayRouteTest, EqualTotalsGoToTheEarlierLinkRow) {
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "EST", 41, 99.5f);
  AddVor(4, "WST", 41, 100.5f);
  for (int first : {3, 4}) {
    int second = 7 - first;
    AirwayFiles()
        .Victor(1, {{first, 5, 3000, {}}, {second, 6, 3000, {}}})
        .Victor(3, {{2, 5, 3000, {}}})
        .Victor(4, {{2, 6, 3000, {}}})
        .WriteTo(dir_);
    Plan(1, 2);
    EXPECT_EQ(Middle(), (Route{1, static_cast<float>(first), 2}));
  }
}

TEST_F(PlanAirwayRouteTest, ThePointBeforeIsNeverACandidate) {
  // The departure is VOR D, right on the way; C must not step back to it.
  SetDeparture(5, "D", 42.5f, 100);
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "XXX", 41, 100.3f);
  AddVor(5, "DDD", 42.5f, 100);
  AirwayFiles()
      .Victor(1, {{5, 5, 3000, {}}, {3, 6, 3000, {}}})
      .Victor(3, {{1, 6, 3000, {}}, {2, 6, 3000, {}}})
      .Victor(5, {{1, 5, 3000, {}}, {2, 5, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2);
  EXPECT_EQ(Planned(), (Route{5, 1, 3, 2, kDestination}));
}

TEST_F(PlanAirwayRouteTest, AStartVorLinkedToTheLastGoesStraightThere) {
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "AAA", 41, 100);
  AirwayFiles().Victor(1, {{3, 5, 3000, {}}, {2, 9, 3000, {}}}).WriteTo(dir_);
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 2}));
  EXPECT_TRUE(ToneFrequencies().empty());
  EXPECT_EQ(list_shown_, 1);
}

TEST_F(PlanAirwayRouteTest, AnEnteredStartVorIsNeverBackedOutOf) {
  // C's only link leads back to the departure D; D also links to Y.
  SetDeparture(5, "D", 41, 100);
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(4, "YYY", 42, 100.2f);
  AddVor(5, "DDD", 41, 100);
  AirwayFiles()
      .Victor(1, {{5, 5, 3000, {}}})
      .Victor(4, {{5, 6, 3000, {}}, {2, 6, 3000, {}}})
      .Victor(5, {{1, 5, 3000, {}}, {4, 6, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2, 0, 0, 1);
  EXPECT_EQ(Planned(), (Route{5, 1, kDestination}));
  EXPECT_TRUE(ToneFrequencies().empty());

  // Without S the start VOR goes, and the search goes on from the departure.
  Plan(1, 2, 0, 0, 0);
  EXPECT_EQ(Planned(), (Route{5, 4, 2, kDestination}));
  EXPECT_EQ(ToneFrequencies(), (std::vector<int>{kBacktrackTone}));
}

TEST_F(PlanAirwayRouteTest, FourBacktracksThenTheGiveUpTone) {
  // A and A2 are both closer, and from each the only way on leads back
  // south: they are tried in turn until the limit.
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "AAA", 41, 100.1f);
  AddVor(4, "AA2", 41, 99.8f);
  AddVor(5, "BBB", 39, 100.1f);
  AddVor(6, "BB2", 39, 99.8f);
  AirwayFiles()
      .Victor(1, {{3, 5, 3000, {}}, {4, 6, 3000, {}}})
      .Victor(3, {{1, 5, 3000, {}}, {5, 5, 3000, {}}})
      .Victor(4, {{1, 6, 3000, {}}, {6, 6, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 3}));
  EXPECT_EQ(ToneFrequencies(), (std::vector<int>{kBacktrackTone, kBacktrackTone, kBacktrackTone,
                                                 kBacktrackTone, kGiveUpTone}));
}

TEST_F(PlanAirwayRouteTest, MeetingTheBackedOutVorWithoutProgressGivesUp) {
  AddVor(1, "SSS", 39, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "CCC", 40, 100);
  AddVor(4, "AAA", 41, 100.1f);
  AddVor(5, "BBB", 39.5f, 100.1f);
  AddVor(6, "AA2", 39.8f, 99.5f);
  AirwayFiles()
      .Victor(1, {{3, 5, 3000, {}}})
      .Victor(3, {{1, 5, 3000, {}}, {4, 5, 3000, {}}, {6, 7, 3000, {}}})
      .Victor(4, {{3, 5, 3000, {}}, {5, 5, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 3}));
  EXPECT_EQ(ToneFrequencies(), (std::vector<int>{kBacktrackTone, kGiveUpTone}));
}

TEST_F(PlanAirwayRouteTest, TwoDeadEndSpursDoNotKeepTheSearchGoing) {
  // X and Y lead nowhere; each is backed out of and the other tried again.
  AddVor(1, "SSS", 39, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "CCC", 40, 100);
  AddVor(4, "XXX", 41, 100.1f);
  AddVor(5, "YYY", 41, 99.8f);
  AirwayFiles()
      .Victor(1, {{3, 5, 3000, {}}})
      .Victor(3, {{1, 5, 3000, {}}, {4, 5, 3000, {}}, {5, 7, 3000, {}}})
      .Victor(4, {{3, 5, 3000, {}}})
      .Victor(5, {{3, 7, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 3}));
  std::vector<int> tones = ToneFrequencies();
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones.back(), kGiveUpTone);
  EXPECT_GT(tones.size(), 4u);
}

TEST_F(PlanAirwayRouteTest, AMidpointIsReachedFirstThenTheSearchRestartsItsDistance) {
  // A is close to M; N is much farther from L than A was from M, so it only
  // counts as progress because R goes back to its value before A.
  AddVor(1, "SSS", 39, 100);
  AddVor(2, "LLL", 42, 100);
  AddVor(3, "AAA", 39.9f, 100);
  AddVor(4, "MMM", 40, 100);
  AddVor(5, "NNN", 41, 100);
  AirwayFiles()
      .Victor(1, {{3, 5, 3000, {}}})
      .Victor(3, {{1, 5, 3000, {}}, {4, 5, 3000, {}}})
      .Victor(4, {{3, 5, 3000, {}}, {5, 5, 3000, {}}})
      .Victor(5, {{4, 5, 3000, {}}, {2, 5, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 2, 4);
  EXPECT_EQ(Middle(), (Route{1, 3, 4, 5, 2}));
}

TEST_F(PlanAirwayRouteTest, JetSearchesLookAtTwelveLinkRows) {
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AddVor(3, "XXX", 41, 100.2f);
  std::vector<airway_testing::JetLink> c_links(13);
  c_links[0] = {3, 10};
  c_links[12] = {2, 10};  // row 13: never looked at
  std::vector<airway_testing::VictorLink> victor_links = {{3, 10, 3000, {}}, {2, 10, 3000, {}}};
  AirwayFiles().Jet(1, c_links).Jet(3, {{1, 10}, {2, 10}}).Victor(1, victor_links).WriteTo(dir_);
  run_->airways().airway_form().AirwayKind = 1;
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 3, 2}));
  run_->airways().airway_form().AirwayKind = 0;
  Plan(1, 2);
  EXPECT_EQ(Middle(), (Route{1, 2}));
}

TEST_F(PlanAirwayRouteTest, AStartVorTheLoaderRefusesEndsTheSearchAtOnce) {
  AddVor(1, "CCC", 40, 100);
  AddVor(2, "TTT", 43, 100);
  AirwayFiles().Victor(1, {{2, 5, 3000, {}}}).WriteTo(dir_);
  Plan(7, 2);  // beyond LibraryCount(1)
  EXPECT_EQ(Middle(), (Route{7}));
  EXPECT_EQ(list_shown_, 1);
}

TEST_F(PlanAirwayRouteTest, NoMoreThanNinetyOneSearchedPoints) {
  // A ring of VORs on the preferred airway that never reaches the target.
  for (int n = 1; n <= 4; ++n)
    AddVor(n, "R" + std::to_string(n), 40 + (n % 2) * 0.2f, 100 + (n / 3) * 0.2f);
  AddVor(5, "TTT", 45, 100);
  AirwayFiles()
      .Victor(1, {{2, 9, 3000, {}}})
      .Victor(2, {{3, 9, 3000, {}}})
      .Victor(3, {{4, 9, 3000, {}}})
      .Victor(4, {{1, 9, 3000, {}}})
      .WriteTo(dir_);
  Plan(1, 5, 0, 9);
  EXPECT_EQ(run_->context().plan().PlanCount, 92);  // 91 and the destination
}

}  // namespace
