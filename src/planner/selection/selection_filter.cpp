#include "planner/selection/selection_kind.h"
#include "planner/selection/waypoint_selection.h"
#include "planner/selection_layout.h"

namespace planner {

namespace {

// The filter's tests from the fourth on, for a candidate of this kind; the
// first that decides wins.
bool KindPasses(const SelectionSwitches& o, CandidateKind kind) {
  const bool vor = kind == CandidateKind::kVor;
  const bool ndb = kind == CandidateKind::kNdb;
  const bool other = kind == CandidateKind::kOther;
  const bool leadIsSlash = kind != CandidateKind::kAirport;
  if (o.yes[0]) return vor;
  if (o.no[3] && ndb) return false;
  if (o.yes[3] && ndb) return true;
  if (o.no[4] && other) return false;
  if (o.yes[4] && other) return true;
  if (o.no[1] && vor) return false;
  if (o.yes[1] && vor) return true;
  if (o.no[2] && !leadIsSlash) return false;
  return true;
}

}  // namespace

KindFilter::KindFilter(const SelectionSwitches& o)
    : vors_only_(o.yes[0]), every_kind_(o.yes[1] && o.yes[2] && o.yes[3] && o.yes[4]) {
  for (size_t k = 0; k < kCandidateKinds; ++k)
    passes_[k] = KindPasses(o, static_cast<CandidateKind>(k));
}

// The tests are applied in this order and the first that decides wins.
bool WaypointSelection::CandidateFits(int e) const {
  const std::array<std::string, 5>& o = ws_.SelectOption;
  size_t i = static_cast<size_t>(e);
  if (o[0] == kYes && candidates_.CandNavaid[i] > common::library::kVorCount) return false;
  float distance = candidates_.CandDist[i];
  if (distance < window_.WindowLow || distance > window_.WindowHigh * window_.WidenFactor)
    return false;
  return CandidateKindFits(e);
}

// The tests of CandidateFits that do not look at the window. None of them
// has an effect, so taking the window test out of their order changes no
// outcome.
bool WaypointSelection::CandidateKindFits(int e) const {
  return KindFits(SelectionSwitches(ws_.SelectOption), e);
}

bool WaypointSelection::KindFits(const SelectionSwitches& o, int e) const {
  size_t i = static_cast<size_t>(e);
  return KindFilter(o).Passes(candidates_.CandNavaid[i], candidates_.CandIdent[i]);
}

}  // namespace planner
