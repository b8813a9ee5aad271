#include "region.h"

#include <algorithm>

#include "airway_name.h"

namespace vx::nav {
namespace {

template <typename Item>
std::vector<int> Inside(const std::vector<Item>& items, const GeoBox& box) {
  std::vector<int> inside;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (box.Contains(items[i].latitude_, items[i].longitude_)) {
      inside.push_back(static_cast<int>(i));
    }
  }
  return inside;
}

}  // namespace

bool NamesImportedAirway(const SourceAirwaySegment& segment) {
  return std::any_of(segment.names_.begin(), segment.names_.end(),
                     [](const auto& name) { return ParseAirwayName(name).has_value(); });
}

Region SelectRegion(const SourceData& data, const GeoBox& box) {
  Region region;
  region.vors_ = Inside(data.vors_, box);
  region.ndbs_ = Inside(data.ndbs_, box);
  region.fixes_ = Inside(data.fixes_, box);
  for (std::size_t i = 0; i < data.airports_.size(); ++i) {
    const auto& airport = data.airports_[i];
    if (!airport.has_position_) {
      ++region.airports_without_position_;
    } else if (box.Contains(airport.latitude_, airport.longitude_)) {
      if (airport.closed_) {
        ++region.closed_airports_;
      } else {
        region.airports_.push_back(static_cast<int>(i));
      }
    }
  }
  for (std::size_t i = 0; i < data.segments_.size(); ++i) {
    const auto& segment = data.segments_[i];
    const bool touches = box.Contains(segment.from_.latitude_, segment.from_.longitude_) ||
                         box.Contains(segment.to_.latitude_, segment.to_.longitude_);
    if (touches && NamesImportedAirway(segment)) region.segments_.push_back(static_cast<int>(i));
  }
  return region;
}

}  // namespace vx::nav
