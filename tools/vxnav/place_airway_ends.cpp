#include "place_airway_ends.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

namespace vx::nav {
namespace {

constexpr std::size_t kMissingNamed = 8;

struct Position {
  double latitude_;
  double longitude_;
};

// The point of that identifier and region in a list sorted by identifier;
// of a fix, an enroute one before one of a terminal area.
template <typename Item, typename IdentOf>
std::optional<Position> Find(const std::vector<Item>& items, IdentOf ident_of,
                             const AirwayEnd& end) {
  const std::string_view name = end.name_;
  auto it =
      std::lower_bound(items.begin(), items.end(), name,
                       [&](const Item& item, std::string_view n) { return ident_of(item) < n; });
  std::optional<Position> found;
  bool found_enroute = false;
  for (; it != items.end() && ident_of(*it) == name; ++it) {
    if (it->region_ != end.region_) continue;
    bool enroute = true;
    if constexpr (std::is_same_v<Item, SourceFix>) {
      enroute = it->enroute_;
    } else if (!end.state_.empty() && it->state_ != end.state_) {
      continue;
    }
    if (!found || (enroute && !found_enroute)) {
      found = Position{it->latitude_, it->longitude_};
      found_enroute = enroute;
    }
  }
  return found;
}

std::optional<Position> Place(const SourceData& data, const AirwayEnd& end) {
  switch (end.kind_) {
    case EndKind::kVor:
      return Find(
          data.vors_, [](const SourceVor& v) { return std::string_view(v.ident_); }, end);
    case EndKind::kNdb:
      return Find(
          data.ndbs_, [](const SourceNdb& n) { return std::string_view(n.ident_); }, end);
    case EndKind::kFix:
      return Find(
          data.fixes_, [](const SourceFix& f) { return std::string_view(f.name_); }, end);
    case EndKind::kAny:
      break;
  }
  return Position{end.latitude_, end.longitude_};  // the file gave it
}

std::string Describe(const AirwayEnd& end) {
  const char* kind = end.kind_ == EndKind::kVor   ? "VHF navaid"
                     : end.kind_ == EndKind::kNdb ? "NDB"
                                                  : "fix";
  return end.name_ + " " + (end.region_.empty() ? end.state_ : end.region_) + " " + kind;
}

}  // namespace

void PlaceAirwayEnds(SourceData& data, int& without_ends, std::vector<std::string>& missing) {
  const auto placed = [&](AirwayEnd& end) {
    const auto position = Place(data, end);
    if (!position) {
      const std::string name = Describe(end);
      if (missing.size() < kMissingNamed &&
          std::find(missing.begin(), missing.end(), name) == missing.end()) {
        missing.push_back(name);
      }
      return false;
    }
    end.latitude_ = position->latitude_;
    end.longitude_ = position->longitude_;
    return true;
  };
  std::erase_if(data.segments_, [&](SourceAirwaySegment& segment) {
    const bool from = placed(segment.from_);
    const bool to = placed(segment.to_);
    if (from && to) return false;
    ++without_ends;
    return true;
  });
}

}  // namespace vx::nav
