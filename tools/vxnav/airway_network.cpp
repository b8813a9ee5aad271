#include "airway_network.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "geo.h"
#include "sort_records.h"

namespace vx::nav {
namespace {

constexpr std::size_t kUnresolvedExamples = 8;

// Name -> indexes of one SourceData list, to find an airway point: the
// list's entries ordered by name, entries of one name in list order.
class NameIndex {
 public:
  template <typename Item, typename NameOf>
  NameIndex(const std::vector<Item>& items, NameOf name_of) {
    entries_.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      const std::string_view name = name_of(item);
      entries_.push_back({Key::Of(name), static_cast<int>(i), item.latitude_, item.longitude_});
    }
    // The readers sort their lists by name first, so this is mostly a check.
    if (!std::is_sorted(entries_.begin(), entries_.end(), ByName{})) {
      std::stable_sort(entries_.begin(), entries_.end(), ByName{});
    }
  }

  // The nearest entry of that name within the tolerance; of equally near
  // ones the last in list order.
  std::optional<int> Find(const AirwayEnd& end) const {
    std::optional<int> best;
    double best_nm = kAirwayPointToleranceNm;
    const Key key = Key::Of(end.name_);
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), key, ByName{});
    for (auto it = first; it != last; ++it) {
      const double nm = DistanceNm(end.latitude_, end.longitude_, it->latitude_, it->longitude_);
      if (nm <= best_nm) {
        best = it->index_;
        best_nm = nm;
      }
    }
    return best;
  }

 private:
  // A name with its packed first characters: the text itself is compared
  // only where those agree.
  struct Key {
    std::uint64_t packed_;
    std::string_view name_;  // in the SourceData list, which outlives the index

    static Key Of(std::string_view name) { return {PackedPrefix(name), name}; }
    bool operator<(const Key& other) const {
      if (packed_ != other.packed_) return packed_ < other.packed_;
      return name_ < other.name_;
    }
  };
  struct Entry {
    Key key_;
    int index_;
    double latitude_;
    double longitude_;
  };
  struct ByName {
    bool operator()(const Entry& a, const Entry& b) const { return a.key_ < b.key_; }
    bool operator()(const Entry& a, const Key& b) const { return a.key_ < b; }
    bool operator()(const Key& a, const Entry& b) const { return a < b.key_; }
  };
  std::vector<Entry> entries_;
};

class NetworkBuilder {
 public:
  explicit NetworkBuilder(const SourceData& data)
      : vors_(data.vors_, [](const SourceVor& v) { return std::string_view(v.ident_); }),
        fixes_(data.fixes_, [](const SourceFix& f) { return std::string_view(f.name_); }),
        ndbs_(data.ndbs_, [](const SourceNdb& n) { return std::string_view(n.ident_); }) {}

  // An end of a known kind is that kind's point at its place. Otherwise a
  // VOR first, then a fix, then an NDB: the airway names the navaid when it
  // stands there.
  std::optional<PointRef> Resolve(const AirwayEnd& end) const {
    const auto any = end.kind_ == EndKind::kAny;
    if (any || end.kind_ == EndKind::kVor) {
      if (const auto vor = vors_.Find(end)) return PointRef{PointKind::kVor, *vor};
    }
    if (any || end.kind_ == EndKind::kFix) {
      if (const auto fix = fixes_.Find(end)) return PointRef{PointKind::kFix, *fix};
    }
    if (any || end.kind_ == EndKind::kNdb) {
      if (const auto ndb = ndbs_.Find(end)) return PointRef{PointKind::kNdb, *ndb};
    }
    return std::nullopt;
  }

  int NodeOf(const PointRef& point) {
    const auto [it, added] = node_of_.try_emplace(point, static_cast<int>(network_.nodes_.size()));
    if (added) network_.nodes_.push_back(point);
    return it->second;
  }

  void AddEdge(const AirwayId& airway, int from, int to, int base_level) {
    auto& edges = network_.airways_[airway][from];
    const auto same =
        std::find_if(edges.begin(), edges.end(), [&](const AirwayEdge& e) { return e.to_ == to; });
    if (same == edges.end()) {
      edges.push_back({to, base_level});
    } else {
      same->base_level_ = std::max(same->base_level_, base_level);  // keep the higher base
    }
  }

  AirwayNetwork Finish() {
    // Walks follow edges in point order, whatever order the file had.
    for (auto& [airway, graph] : network_.airways_) {
      for (auto& [node, edges] : graph) {
        std::sort(edges.begin(), edges.end(), [&](const AirwayEdge& a, const AirwayEdge& b) {
          return network_.nodes_[static_cast<std::size_t>(a.to_)] <
                 network_.nodes_[static_cast<std::size_t>(b.to_)];
        });
      }
    }
    return std::move(network_);
  }

  AirwayNetwork& Network() { return network_; }

 private:
  NameIndex vors_;
  NameIndex fixes_;
  NameIndex ndbs_;
  std::map<PointRef, int> node_of_;
  AirwayNetwork network_;
};

std::vector<bool> OnAirways(const AirwayNetwork& network, PointKind kind, std::size_t count) {
  std::vector<bool> on(count, false);
  for (const auto& [airway, graph] : network.airways_) {
    for (const auto& [node, edges] : graph) {
      const auto& point = network.nodes_[static_cast<std::size_t>(node)];
      if (point.kind_ == kind) on[static_cast<std::size_t>(point.index_)] = true;
    }
  }
  return on;
}

}  // namespace

AirwayNetwork BuildAirwayNetwork(const SourceData& data, const Region& region) {
  NetworkBuilder builder(data);
  for (int index : region.segments_) {
    const auto& segment = data.segments_[static_cast<std::size_t>(index)];
    auto& network = builder.Network();
    ++network.segments_;
    const auto from = builder.Resolve(segment.from_);
    const auto to = builder.Resolve(segment.to_);
    if (!from || !to) {
      ++network.unresolved_segments_;
      auto& names = network.unresolved_names_;
      const auto& name = !from ? segment.from_.name_ : segment.to_.name_;
      if (names.size() < kUnresolvedExamples &&
          std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
      continue;
    }
    if (*from == *to) continue;  // both ends on one point: no segment to follow
    const int from_node = builder.NodeOf(*from);
    const int to_node = builder.NodeOf(*to);
    for (const auto& name : segment.names_) {
      const auto airway = ParseAirwayName(name);
      if (!airway) continue;
      builder.AddEdge(*airway, from_node, to_node, segment.base_level_);
      builder.AddEdge(*airway, to_node, from_node, segment.base_level_);
    }
  }
  return builder.Finish();
}

std::vector<bool> VorsOnAirways(const AirwayNetwork& network, std::size_t vor_count) {
  return OnAirways(network, PointKind::kVor, vor_count);
}

std::vector<bool> NdbsOnAirways(const AirwayNetwork& network, std::size_t ndb_count) {
  return OnAirways(network, PointKind::kNdb, ndb_count);
}

}  // namespace vx::nav
