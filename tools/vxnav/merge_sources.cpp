#include "merge_sources.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "airway_name.h"
#include "geo.h"

namespace vx::nav {
namespace {

template <typename Item, typename IdentOf>
bool HasPoint(const std::vector<Item>& items, std::size_t known, IdentOf ident_of,
              const Item& item) {
  const std::string_view ident = ident_of(item);
  auto it = std::lower_bound(items.begin(), items.begin() + static_cast<long>(known), ident,
                             [&](const Item& a, std::string_view b) { return ident_of(a) < b; });
  for (; it != items.begin() + static_cast<long>(known) && ident_of(*it) == ident; ++it) {
    if (DistanceNm(it->latitude_, it->longitude_, item.latitude_, item.longitude_) <=
        kSamePointNm) {
      return true;
    }
  }
  return false;
}

// Adds the items of more that data lacks; returns how many.
template <typename Item, typename IdentOf, typename KeyOf>
int AddPoints(std::vector<Item>& items, std::vector<Item>&& more, IdentOf ident_of, KeyOf key_of) {
  const std::size_t known = items.size();
  int added = 0;
  for (auto& item : more) {
    if (HasPoint(items, known, ident_of, item)) continue;
    items.push_back(std::move(item));
    ++added;
  }
  std::sort(items.begin(), items.end(),
            [&](const Item& a, const Item& b) { return key_of(a) < key_of(b); });
  return added;
}

std::set<AirwayId> AirwaysOf(const std::vector<SourceAirwaySegment>& segments) {
  std::set<AirwayId> airways;
  for (const auto& segment : segments) {
    for (const auto& name : segment.names_) {
      if (const auto id = ParseAirwayName(name)) airways.insert(*id);
    }
  }
  return airways;
}

}  // namespace

MergeCounts MergeInto(SourceData& data, SourceData&& more) {
  MergeCounts counts;
  counts.vors_ = AddPoints(
      data.vors_, std::move(more.vors_),
      [](const SourceVor& v) -> std::string_view { return v.ident_; },
      [](const SourceVor& v) { return std::tie(v.ident_, v.latitude_, v.longitude_, v.name_); });
  counts.ndbs_ = AddPoints(
      data.ndbs_, std::move(more.ndbs_),
      [](const SourceNdb& n) -> std::string_view { return n.ident_; },
      [](const SourceNdb& n) { return std::tie(n.ident_, n.latitude_, n.longitude_, n.name_); });
  counts.fixes_ = AddPoints(
      data.fixes_, std::move(more.fixes_),
      [](const SourceFix& f) -> std::string_view { return f.name_; },
      [](const SourceFix& f) { return std::tie(f.name_, f.latitude_, f.longitude_, f.region_); });
  counts.airports_ = AddPoints(
      data.airports_, std::move(more.airports_),
      [](const SourceAirport& a) -> std::string_view { return a.ident_; },
      [](const SourceAirport& a) {
        return std::tie(a.ident_, a.latitude_, a.longitude_, a.name_);
      });

  const std::set<AirwayId> known = AirwaysOf(data.segments_);
  for (auto& segment : more.segments_) {
    const bool new_airway =
        std::any_of(segment.names_.begin(), segment.names_.end(), [&](const std::string& name) {
          const auto id = ParseAirwayName(name);
          return id && !known.contains(*id);
        });
    if (!new_airway) continue;
    std::erase_if(segment.names_, [&](const std::string& name) {
      const auto id = ParseAirwayName(name);
      return !id || known.contains(*id);
    });
    data.segments_.push_back(std::move(segment));
    ++counts.segments_;
  }
  data.segment_rows_ += more.segment_rows_;
  data.one_way_segments_ += more.one_way_segments_;
  return counts;
}

}  // namespace vx::nav
