#include <algorithm>
#include <cmath>

#include "common/basic_format.h"
#include "planner/distance.h"
#include "planner/selection/selection_rounding.h"
#include "planner/selection/waypoint_selection.h"

namespace planner {

namespace {

// A search box narrower than this in either coordinate is widened by
// kBoxWidening on each side, so short legs still see their neighbours.
constexpr float kNarrowestBox = 2.0f;
constexpr float kBoxWidening = 1.0f;
// The corridor: a detour through the point of at most 3 %.
constexpr float kDetourLimit = 1.03f;

// The banner over the scan: blinking white on black, then plain white.
constexpr int kBannerRow = 10;
constexpr int kBannerColumn = 10;
constexpr int kBlinkingWhite = 23;
constexpr int kWhite = 7;
constexpr int kBlack = 0;

struct SearchBox {
  float latMin, latMax, lonMin, lonMax;
  bool Holds(float lat, float lon) const {
    return !(lat > latMax || lat < latMin || lon > lonMax || lon < lonMin);
  }
};

SearchBox BoxAround(const RouteEnd& a, const RouteEnd& b) {
  SearchBox box{std::min(a.lat, b.lat), std::max(a.lat, b.lat), std::min(a.lon, b.lon),
                std::max(a.lon, b.lon)};
  if (box.latMax - box.latMin < kNarrowestBox) {
    box.latMax += kBoxWidening;
    box.latMin -= kBoxWidening;
  }
  if (box.lonMax - box.lonMin < kNarrowestBox) {
    box.lonMax += kBoxWidening;
    box.lonMin -= kBoxWidening;
  }
  return box;
}

// One range of the library (VORs, waypoints, user waypoints): entries
// 1..in_use stand for library numbers numbers_before + 1 onwards.
struct LibraryRange {
  const common::WorksheetState::Position* positions;
  const std::string* idents;
  int numbers_before;
  int in_use;
};

// The first of entries from..last inside the box, or last + 1. A loop of
// its own, without calls, keeps the box in registers for the whole run.
int NextInBox(const SearchBox& box, const common::WorksheetState::Position* positions, int from,
              int last) {
  const SearchBox b = box;
  int i = from;
  while (i <= last && !b.Holds(positions[i][0], positions[i][1])) ++i;
  return i;
}

// Entry i of a range is looked at while i <= count; a count that is not a
// number never ends the range.
int EntriesInUse(float count, int capacity) {
  if (std::isnan(count) || count >= static_cast<float>(capacity)) return capacity;
  if (count < 1) return 0;
  return static_cast<int>(count);  // the whole part
}

}  // namespace

void WaypointSelection::SetSpacing() {
  window_.SpacingLow = 0.5f * ws_.VorSpacing;
  window_.SpacingHigh = 1.5f * ws_.VorSpacing;
}

void WaypointSelection::CorridorSearch() {
  using namespace common::library;
  RouteEnd departure = context_.Departure();
  RouteEnd destination = context_.Destination();
  SetSpacing();
  window_.DirectDist = FlatDistance(departure.lat, departure.lon, destination.lat, destination.lon);
  SearchBox box = BoxAround(departure, destination);
  float limit = kDetourLimit * window_.DirectDist;

  CandidateTable& c = candidates_;
  c.CandCount = 0;
  pc::Console& console = machine_.console();
  console.Color(kBlinkingWhite, kBlack);
  screen_.PrintAt(kBannerRow, kBannerColumn,
                  std::string(20, ' ') + "One Moment Please" + std::string(22, ' '));
  console.Color(kWhite, kBlack);

  // The ranges in library-number order, each as far as it is in use; the
  // scan of the last range ending is the scan ending.
  const LibraryRange ranges[] = {
      {ws_.VorPos.data(), ws_.VorIdent.data(), 0, EntriesInUse(ws_.LibraryCount[1], kVorCount)},
      {ws_.WptPos.data(), ws_.WptName.data(), kVorCount,
       EntriesInUse(ws_.LibraryCount[2], kWaypointCount)},
      {ws_.UserWptPos.data(), ws_.UserWptName.data(), kVorCount + kWaypointCount,
       EntriesInUse(ws_.LibraryCount[3], kUserWaypointCount)},
  };
  for (const LibraryRange& range : ranges) {
    for (int i = 1;; ++i) {
      // The cheap box test first: most of the library lies outside it. The
      // two route ends are skipped after it, which leaves the same entries.
      i = NextInBox(box, range.positions, i, range.in_use);
      if (i > range.in_use) break;
      float lat = range.positions[i][0];
      float lon = range.positions[i][1];
      int n = range.numbers_before + i;
      if (static_cast<float>(n) == departure.navaid || static_cast<float>(n) == destination.navaid)
        continue;
      float d1 = FlatDistance(departure.lat, departure.lon, lat, lon);
      float d2 = FlatDistance(lat, lon, destination.lat, destination.lon);
      if (d1 + d2 > limit) continue;
      size_t e = static_cast<size_t>(++c.CandCount);
      c.CandLat[e] = lat;
      c.CandLon[e] = lon;
      c.CandNavaid[e] = static_cast<int16_t>(n);
      c.CandIdent[e] = range.idents[i];
      // d1 is the candidate's distance from the departure: the same inputs
      // give the same single, so it is not computed a second time.
      c.CandDist[e] = static_cast<int16_t>(RoundMiles(d1));
      if (c.CandCount == CandidateTable::kLimit) break;
    }
    if (c.CandCount == CandidateTable::kLimit) break;
  }

  screen_.TextColours();
  console.Border(static_cast<int>(common::RoundHalfEven(ws_.ColorBorder)));
  if (c.CandCount == 0) ShowNoCandidates();
}

}  // namespace planner
