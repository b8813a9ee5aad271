#include "planner/planner_run.h"
#include "planner/selection_layout.h"

namespace planner {

namespace {

constexpr size_t kVorIdentLength = 3;
constexpr std::string_view kVorTag = "/V";
constexpr std::string_view kNdbTag = "/N";
constexpr std::string_view kOtherTag = "/O";
constexpr char kTagLead = '/';

// A 3-character identifier is a VOR's; a name carries its kind in its last
// two characters, and a name without "/" there is an airport.
std::string_view TypeTag(const std::string& ident) {
  if (ident.size() == kVorIdentLength) return kVorTag;
  std::string_view text = ident;
  return text.size() < 2 ? text : text.substr(text.size() - 2);
}

}  // namespace

// The tests are applied in this order and the first that decides wins.
bool PlannerRun::CandidateFits(int e) const {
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
bool PlannerRun::CandidateKindFits(int e) const {
  return KindFits(SelectionSwitches(ws_.SelectOption), e);
}

bool PlannerRun::KindFits(const SelectionSwitches& o, int e) const {
  size_t i = static_cast<size_t>(e);
  if (o.yes[0] && candidates_.CandNavaid[i] > common::library::kVorCount) return false;
  if (o.yes[1] && o.yes[2] && o.yes[3] && o.yes[4]) return true;

  std::string_view tag = TypeTag(candidates_.CandIdent[i]);
  bool leadIsSlash = !tag.empty() && tag[0] == kTagLead;
  if (o.yes[0]) return tag == kVorTag;
  if (o.no[3] && tag == kNdbTag) return false;
  if (o.yes[3] && tag == kNdbTag) return true;
  if (o.no[4] && tag == kOtherTag) return false;
  if (o.yes[4] && tag == kOtherTag) return true;
  if (o.no[1] && tag == kVorTag) return false;
  if (o.yes[1] && tag == kVorTag) return true;
  if (o.no[2] && !leadIsSlash) return false;
  return true;
}

}  // namespace planner
