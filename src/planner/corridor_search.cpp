#include <algorithm>

#include "common/basic_format.h"
#include "planner/distance.h"
#include "planner/planner_run.h"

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

}  // namespace

void PlannerRun::SetSpacing() {
  window_.SpacingLow = 0.5f * ws_.VorSpacing;
  window_.SpacingHigh = 1.5f * ws_.VorSpacing;
}

void PlannerRun::CorridorSearch() {
  using namespace common::library;
  RouteEnd departure = Departure();
  RouteEnd destination = Destination();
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

  int n = 1;
  while (n <= kLastUserWaypoint) {
    if (n == departure.navaid || n == destination.navaid) {
      ++n;
      continue;
    }
    const common::WorksheetState::Position* position;
    const std::string* ident;
    // Each range is scanned only as far as it is in use.
    if (n < kFirstWaypoint) {
      if (n > ws_.LibraryCount[1]) {
        n = kFirstWaypoint;
        continue;
      }
      position = &ws_.VorPos[static_cast<size_t>(n)];
      ident = &ws_.VorIdent[static_cast<size_t>(n)];
    } else if (n < kFirstUserWaypoint) {
      int i = n - kVorCount;
      if (i > ws_.LibraryCount[2]) {
        n = kFirstUserWaypoint;
        continue;
      }
      position = &ws_.WptPos[static_cast<size_t>(i)];
      ident = &ws_.WptName[static_cast<size_t>(i)];
    } else {
      int i = n - (kVorCount + kWaypointCount);
      if (i > ws_.LibraryCount[3]) break;
      position = &ws_.UserWptPos[static_cast<size_t>(i)];
      ident = &ws_.UserWptName[static_cast<size_t>(i)];
    }
    float lat = (*position)[0];
    float lon = (*position)[1];
    // The cheap box test first: most of the library lies outside it.
    if (box.Holds(lat, lon)) {
      float d1 = FlatDistance(departure.lat, departure.lon, lat, lon);
      float d2 = FlatDistance(lat, lon, destination.lat, destination.lon);
      if (!(d1 + d2 > limit)) {
        int e = ++c.CandCount;
        c.CandLat[static_cast<size_t>(e)] = lat;
        c.CandLon[static_cast<size_t>(e)] = lon;
        c.CandNavaid[static_cast<size_t>(e)] = static_cast<int16_t>(n);
        c.CandIdent[static_cast<size_t>(e)] = *ident;
        if (c.CandCount == CandidateTable::kLimit) break;
      }
    }
    ++n;
  }

  screen_.TextColours();
  console.Border(static_cast<int>(common::RoundHalfEven(ws_.ColorBorder)));
  if (c.CandCount == 0) ShowNoCandidates();
  for (int e = 1; e <= c.CandCount; ++e) {
    size_t i = static_cast<size_t>(e);
    c.CandDist[i] = static_cast<int16_t>(common::RoundHalfEven(
        FlatDistance(departure.lat, departure.lon, c.CandLat[i], c.CandLon[i])));
  }
}

}  // namespace planner
