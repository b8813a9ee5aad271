// The selection takes each pass's accepted list from an index of the
// candidates by distance. Checked here against the plain rule: every
// candidate tested in turn with CandidateFits, the first 100 kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "common/basic_format.h"
#include "planner/distance.h"
#include "planner_fixture.h"

namespace {

using planner_testing::PlannerFixture;
using planner_testing::SetRoute;

// The selection as its rules read, with CandidateFits as the filter.
std::vector<int> PlainSelection(planner::PlannerRun& run, const common::WorksheetState& ws,
                                const planner::RouteEnd& dep, const planner::RouteEnd& dst) {
  std::vector<int> chosen;
  if (std::all_of(ws.SelectOption.begin(), ws.SelectOption.end(),
                  [](const std::string& o) { return o == "NO "; }))
    return chosen;
  const planner::CandidateTable& c = run.selection().candidates();
  planner::SelectionWindow& w = run.selection().window();
  float lat = dep.lat, lon = dep.lon;
  w.WindowLow = w.SpacingLow;
  w.WindowHigh = w.SpacingHigh;
  for (;;) {
    int best = 0;
    for (w.WidenFactor = 1.0f; w.WidenFactor < 3.0f; w.WidenFactor += 0.2f) {
      long best_score = 0;
      int accepted = 0;
      for (int e = 1; e <= c.CandCount && accepted < 100; ++e) {
        if (!run.selection().CandidateFits(e)) continue;
        ++accepted;
        size_t i = static_cast<size_t>(e);
        long score = common::RoundHalfEven(
            planner::FlatDistance(lat, lon, c.CandLat[i], c.CandLon[i]) +
            planner::FlatDistance(c.CandLat[i], c.CandLon[i], dst.lat, dst.lon));
        if (best == 0 || score < best_score) best = e, best_score = score;
      }
      if (best != 0) break;
    }
    if (best == 0) return chosen;
    chosen.push_back(best);
    size_t k = static_cast<size_t>(best);
    lat = c.CandLat[k];
    lon = c.CandLon[k];
    if (chosen.size() + 1 > 90) return chosen;
    w.WindowLow = c.CandDist[k] + w.SpacingLow;
    w.WindowHigh = c.CandDist[k] + w.SpacingHigh;
    if (w.WindowHigh >= w.DirectDist) return chosen;
  }
}

TEST(SelectionIndex, ChoosesWhatTestingEveryCandidateInTurnChooses) {
  std::mt19937 random(2024);
  const char* idents[] = {
      "VOR", "AIRPORT     ", "POINT     /V", "POINT     /N", "POINT     /O", "ODD POINT /X", "AB"};
  const char* switches[] = {"YES", "NO ", "NO", "MAYBE"};
  // Besides the usual spacings, ones that make empty, inverted, unbounded
  // and not-a-number windows.
  const float spacings[] = {15,   40, 60, 150, 0, -20, std::numeric_limits<float>::quiet_NaN(),
                            1e30f};
  PlannerFixture f;
  for (int round = 0; round < 200; ++round) {
    f.Reset();
    SetRoute(*f.ws_, {1501, "DEP", 30, 80}, {1502, "DST", 40, 80});
    f.ws_->VorSpacing = round % 3 == 0 ? 60 : spacings[round % std::size(spacings)];
    f.ws_->SelectOption[0] = round % 2 ? "NO " : "NO";  // no DME file here
    for (size_t o = 1; o < 5; ++o) f.ws_->SelectOption[o] = switches[random() % 4];
    f.run_->selection().PrepareSelection();

    // Distances from the departure with many ties, some beyond the window's
    // widest reach; candidate order unrelated to distance. Every third round
    // crowds them, so that a window holds more than 100, and puts the later
    // ones nearer the line, so that the 100th accepted one tends to win.
    const bool crowded = round % 3 == 0;
    planner::CandidateTable& t = f.run_->selection().candidates();
    t.CandCount = crowded ? planner::CandidateTable::kLimit
                          : static_cast<int>(random() % (planner::CandidateTable::kLimit + 1));
    for (int e = 1; e <= t.CandCount; ++e) {
      size_t i = static_cast<size_t>(e);
      t.CandDist[i] = static_cast<int16_t>(crowded ? 60 + random() % 60 : random() % 700);
      t.CandLat[i] = 30 + t.CandDist[i] / 60.0f;
      t.CandLon[i] = crowded ? 80 + static_cast<float>(planner::CandidateTable::kLimit - e) / 300
                             : 80 + static_cast<float>(random() % 200) / 100 - 1;
      t.CandNavaid[i] = static_cast<int16_t>(random() % 4000 + 1);
      t.CandIdent[i] = idents[random() % std::size(idents)];
    }
    f.run_->selection().SelectWaypoints();
    const planner::PlannedRoute& p = f.run_->context().plan();
    std::vector<int> fast;
    for (int i = 2; i <= p.PlanCount; ++i) {
      // The chosen candidate by its place in the table: navaids may repeat.
      for (int e = 1; e <= t.CandCount; ++e) {
        size_t k = static_cast<size_t>(e);
        if (t.CandNavaid[k] == p.PlanNavaid[static_cast<size_t>(i)] &&
            t.CandLat[k] == p.PlanLat[static_cast<size_t>(i)] &&
            t.CandLon[k] == p.PlanLon[static_cast<size_t>(i)]) {
          fast.push_back(e);
          break;
        }
      }
    }
    const std::vector<int> plain = PlainSelection(*f.run_, *f.ws_, f.run_->context().Departure(),
                                                  f.run_->context().Destination());
    ASSERT_EQ(fast.size(), plain.size()) << "round " << round;
    // Equal candidates (same place, same navaid) are told apart by position
    // in the table only through the plain selection: compare what was chosen.
    for (size_t s = 0; s < plain.size(); ++s) {
      size_t a = static_cast<size_t>(fast[s]), b = static_cast<size_t>(plain[s]);
      ASSERT_EQ(t.CandNavaid[a], t.CandNavaid[b]) << "round " << round << " point " << s;
      ASSERT_EQ(t.CandLat[a], t.CandLat[b]);
      ASSERT_EQ(t.CandLon[a], t.CandLon[b]);
    }
  }
}

}  // namespace
