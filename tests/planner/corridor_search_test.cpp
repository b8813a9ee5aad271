#include <gtest/gtest.h>

#include <cmath>

#include "common/chain.h"
#include "planner/distance.h"
#include "planner_fixture.h"

namespace {

using planner_testing::AddEntries;
using planner_testing::Entry;
using planner_testing::PlannerFixture;
using planner_testing::SetRoute;

class CorridorSearchTest : public ::testing::Test, public PlannerFixture {
 protected:
  void Route(Entry departure, Entry destination) {
    ws_->WorksheetMark = "VX";
    ws_->SelectOption = {"NO ", "YES", "YES", "YES", "YES"};
    ws_->VorSpacing = 60;
    SetRoute(*ws_, departure, destination);
  }
  // Runs the search; false when it chained back for want of candidates.
  bool Search() {
    run_->selection().PrepareSelection();
    try {
      run_->selection().CorridorSearch();
    } catch (const common::ChainRequest&) {
      return false;
    }
    return true;
  }
  std::vector<int> Numbers() {
    std::vector<int> numbers;
    const planner::CandidateTable& c = run_->selection().candidates();
    for (int e = 1; e <= c.CandCount; ++e) numbers.push_back(c.CandNavaid[static_cast<size_t>(e)]);
    return numbers;
  }
};

TEST_F(CorridorSearchTest, TheBoxEdgesAreInsideAndTheEndsOwnEntriesAreNever) {
  Route({1501, "KAAA", 30, 80}, {1502, "KBBB", 33, 84});
  AddEntries(*ws_, {
                       {1, "AAA", 30, 80},        // on the departure, a corner of the box
                       {2, "BBB", 33, 84},        // on the destination, the other corner
                       {3, "CCC", 33.0001f, 84},  // a little north of the box, in the corridor
                       {4, "DDD", 31.5f, 82},     // in the middle
                       {1501, "KAAA", 30, 80},    // the departure's own entry
                       {1502, "KBBB", 33, 84},    // the destination's own entry
                   });
  ASSERT_TRUE(Search());
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4}));
  // The banner of the scan, blinking white on black.
  EXPECT_EQ(Row(10), std::string(29, ' ') + "One Moment Please");
  EXPECT_EQ(machine_->video().Attr(9, 29), 0x87);
}

// Closer than 2 degrees in a coordinate, the box grows a degree each way.
TEST_F(CorridorSearchTest, ANarrowBoxIsWidenedButTwoDegreesIsWideEnough) {
  struct Case {
    Entry destination;
    Entry beyond;  // just past the destination, well inside the corridor
    bool candidate;
  } cases[] = {
      {{1502, "LAT", 31.99f, 84}, {1, "AAA", 32.01f, 84}, true},
      {{1502, "LAT", 32.0f, 84}, {1, "AAA", 32.01f, 84}, false},
      {{1502, "LON", 34, 81.99f}, {1, "AAA", 34, 82.01f}, true},
      {{1502, "LON", 34, 82.0f}, {1, "AAA", 34, 82.01f}, false},
  };
  for (const Case& c : cases) {
    PlannerFixture f;
    f.ws_->SelectOption = {"NO ", "YES", "YES", "YES", "YES"};
    SetRoute(*f.ws_, {1501, "KAAA", 30, 80}, c.destination);
    AddEntries(*f.ws_,
               {c.beyond, {2, "MID", (30 + c.destination.lat) / 2, (80 + c.destination.lon) / 2}});
    f.run_->selection().PrepareSelection();
    f.run_->selection().CorridorSearch();
    EXPECT_EQ(f.run_->selection().candidates().CandCount, c.candidate ? 2 : 1)
        << c.destination.lat << " " << c.destination.lon;
  }
}

// The point of the corridor's edge where d1 + d2 equals 1.03 x the direct
// distance in single precision: lat is inside, next_lat the float just
// outside.
struct EdgePoint {
  float lat, next_lat, lon;
};
std::optional<EdgePoint> FindCorridorEdge(float dep_lat, float dep_lon, float dst_lat,
                                          float dst_lon) {
  using planner::FlatDistance;
  float limit = 1.03f * FlatDistance(dep_lat, dep_lon, dst_lat, dst_lon);
  auto sum = [&](float lat, float lon) {
    return FlatDistance(dep_lat, dep_lon, lat, lon) + FlatDistance(lat, lon, dst_lat, dst_lon);
  };
  float lon = (dep_lon + dst_lon) / 2;
  for (int i = 0; i < 2000; ++i, lon = std::nextafter(lon, 90.0f)) {
    float inside = dep_lat, outside = dep_lat + 1;
    while (std::nextafter(inside, outside) != outside) {
      float mid = inside + (outside - inside) / 2;
      (sum(mid, lon) > limit ? outside : inside) = mid;
    }
    if (sum(inside, lon) == limit && sum(outside, lon) > limit)
      return EdgePoint{inside, outside, lon};
  }
  return std::nullopt;
}

TEST_F(CorridorSearchTest, APointWhoseDetourIsExactlyThreePercentIsACandidate) {
  Route({1501, "KAAA", 30, 80}, {1502, "KBBB", 30, 90});
  std::optional<EdgePoint> edge = FindCorridorEdge(30, 80, 30, 90);
  ASSERT_TRUE(edge);
  AddEntries(*ws_, {{1, "ONE", edge->lat, edge->lon}, {2, "OUT", edge->next_lat, edge->lon}});
  ASSERT_TRUE(Search());
  EXPECT_EQ(Numbers(), (std::vector<int>{1}));
}

// Only the entries in use are scanned; the rest of a range is skipped.
TEST_F(CorridorSearchTest, TheScanJumpsToTheNextRangeAfterTheLastEntryInUse) {
  Route({0, "DEP", 30, 80}, {0, "DST", 34, 80});
  AddEntries(
      *ws_,
      {{1, "AAA", 31, 80}, {2, "BBB", 32, 80}, {1501, "KCCC", 33, 80}, {4501, "HOME", 33.5f, 80}});
  // Entries past the counts hold positions in the corridor but are not in use.
  ws_->VorPos[3] = {31.5f, 80};
  ws_->WptPos[2] = {32.5f, 80};
  ws_->UserWptPos[2] = {33.2f, 80};
  ws_->VorIdent[3] = "OLD";
  ASSERT_TRUE(Search());
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 1501, 4501}));
  EXPECT_EQ(run_->selection().candidates().CandIdent[3], "KCCC");
  EXPECT_EQ(run_->selection().candidates().CandIdent[4], "HOME");

  ws_->LibraryCount[1] = 0;  // no VORs at all
  ASSERT_TRUE(Search());
  EXPECT_EQ(Numbers(), (std::vector<int>{1501, 4501}));
}

// Entry n of a range is in use while n <= its count, whatever number the
// count holds; a count that is not a number never ends the range.
TEST_F(CorridorSearchTest, ACountInUseNeedNotBeAWholeNumber) {
  Route({0, "DEP", 30, 80}, {0, "DST", 34, 80});
  AddEntries(*ws_,
             {{1, "AAA", 31, 80}, {2, "BBB", 32, 80}, {3, "CCC", 33, 80}, {1501, "KDDD", 33, 80}});
  struct Case {
    float vors_in_use;
    std::vector<int> candidates;
  } cases[] = {
      {2.5f, {1, 2, 1501}}, {3, {1, 2, 3, 1501}},    {0.9f, {1501}},
      {-1, {1501}},         {1e9f, {1, 2, 3, 1501}}, {std::nanf(""), {1, 2, 3, 1501}},
  };
  for (const Case& c : cases) {
    ws_->LibraryCount[1] = c.vors_in_use;
    ASSERT_TRUE(Search());
    EXPECT_EQ(Numbers(), c.candidates) << c.vors_in_use;
  }
}

TEST_F(CorridorSearchTest, TheTableEndsAtTwoHundredNinetyEightCandidates) {
  Route({7, "DEP", 30, 80}, {0, "DST", 40, 80});
  std::vector<Entry> entries;
  for (int n = 1; n <= 300; ++n) entries.push_back({n, "V", 30 + n / 40.0f, 80});
  AddEntries(*ws_, entries);
  ASSERT_TRUE(Search());
  std::vector<int> numbers = Numbers();
  ASSERT_EQ(numbers.size(), 298u);
  EXPECT_EQ(numbers[5], 6);
  EXPECT_EQ(numbers[6], 8);        // 7 is the departure's own entry
  EXPECT_EQ(numbers.back(), 299);  // the 299th qualifying entry, 300, is left out
}

TEST_F(CorridorSearchTest, DistancesFromTheDepartureRoundHalvesToEven) {
  Route({0, "DEP", 30, 80}, {0, "DST", 34, 80});
  AddEntries(*ws_, {{1, "AAA", 30.125f, 80}, {2, "BBB", 30.375f, 80}, {3, "CCC", 31.51f, 80}});
  ASSERT_TRUE(Search());
  const planner::CandidateTable& c = run_->selection().candidates();
  EXPECT_EQ(c.CandDist[1], 8);   // 7.5
  EXPECT_EQ(c.CandDist[2], 22);  // 22.5
  EXPECT_EQ(c.CandDist[3], 91);  // 90.6
}

TEST_F(CorridorSearchTest, AnEmptyCorridorShowsWhyBeepsAndGoesBackAfterTenSeconds) {
  Route({0, "DEP", 30, 80}, {0, "DST", 34, 80});
  ws_->WsParam[20] = -1;
  ws_->WsParam[100] = 5;
  AddEntries(*ws_, {{1, "FAR", 45, 100}});
  machine_->keyboard().SetScript(pc::KeyScript(""));
  int64_t start = machine_->clock().Ticks();
  EXPECT_FALSE(Search());
  int64_t waited = machine_->clock().Ticks() - start;
  EXPECT_EQ(Row(10), std::string(9, ' ') + "Sorry.....unable to compute.");
  EXPECT_EQ(Row(12), std::string(9, ' ') + "No waypoints were found in the library between your");
  EXPECT_EQ(Row(13), std::string(9, ' ') + "departure and destination points.");
  EXPECT_EQ(Row(14), std::string(9, ' ') + "This can happen when the distance is too short (about");
  EXPECT_EQ(Row(15), std::string(9, ' ') + "100 miles or less) or no points are in this area.");
  ASSERT_EQ(machine_->speaker().Tones().size(), 1u);
  EXPECT_EQ(machine_->speaker().Tones()[0].divisor, 1190000 / 800);
  EXPECT_NEAR(waited, 4 + 182, 1);  // the beep, then ten seconds
  EXPECT_EQ(ws_->WsParam[20], -1);
  EXPECT_EQ(ws_->WsParam[100], 5);  // nothing handed back
}

TEST_F(CorridorSearchTest, AKeyCutsTheFailurePauseShort) {
  Route({0, "DEP", 30, 80}, {0, "DST", 34, 80});
  machine_->keyboard().SetScript(pc::KeyScript("{Wait 36}x"));
  int64_t start = machine_->clock().Ticks();
  EXPECT_FALSE(Search());
  EXPECT_LT(machine_->clock().Ticks() - start, 50);
  EXPECT_TRUE(machine_->keyboard().UnreadScript().empty());  // the key was taken
}

}  // namespace
