#include "airway_network.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "geo.h"
#include "sort_records.h"

namespace vx::nav {
namespace {

constexpr std::size_t kUnresolvedExamples = 8;

// Name -> indexes of one SourceData list, to find an airway point: the
// list's entries ordered by name, entries of one name in list order. An
// entry is the name's packed first characters, its length and the index:
// small, so that a search stays in the cache, and the names themselves are
// looked at only where two longer than the packing agree in it.
template <typename Item>
class NameIndex {
 public:
  NameIndex(const std::vector<Item>& items, std::string Item::*name) : items_(items), name_(name) {
    entries_.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string& text = items[i].*name_;
      entries_.push_back(
          {PackedPrefix(text), static_cast<std::uint32_t>(text.size()), static_cast<int>(i)});
    }
    const auto by_name = [this](const Entry& a, const Entry& b) {
      return Less(
          a, b, [&] { return NameOf(a); }, [&] { return NameOf(b); });
    };
    // The readers sort their lists by name first, so this is mostly a check.
    if (!std::is_sorted(entries_.begin(), entries_.end(), by_name)) {
      std::stable_sort(entries_.begin(), entries_.end(), by_name);
    }
  }

  // The nearest entry of that name within the tolerance; of equally near
  // ones the last in list order.
  std::optional<int> Find(const AirwayEnd& end) const {
    std::optional<int> best;
    double best_nm = kAirwayPointToleranceNm;
    const std::string_view name = end.name_;
    const Probe probe{PackedPrefix(name), static_cast<std::uint32_t>(name.size()), 0};
    const auto [first, last] =
        std::equal_range(entries_.begin(), entries_.end(), probe, ProbeOrder{this, name});
    for (auto it = first; it != last; ++it) {
      const Item& item = items_[static_cast<std::size_t>(it->index_)];
      const double nm = DistanceNm(end.latitude_, end.longitude_, item.latitude_, item.longitude_);
      if (nm <= best_nm) {
        best = it->index_;
        best_nm = nm;
      }
    }
    return best;
  }

 private:
  struct Entry {
    std::uint64_t packed_;
    std::uint32_t length_;
    int index_;
  };
  struct Probe : Entry {};  // the name looked for: a type of its own for the search
  // The order of an entry and the probe, either way round.
  struct ProbeOrder {
    const NameIndex* index_;
    std::string_view name_;
    bool operator()(const Entry& a, const Probe& b) const {
      return Less(
          a, b, [&] { return index_->NameOf(a); }, [&] { return name_; });
    }
    bool operator()(const Probe& a, const Entry& b) const {
      return Less(
          a, b, [&] { return name_; }, [&] { return index_->NameOf(b); });
    }
  };
  static constexpr std::uint32_t kPackedLength = sizeof(std::uint64_t);

  // Names agreeing in the packed characters where one is no longer than
  // those: the shorter is the other's start, or both are the same. Only
  // names longer than that both are fetched and compared.
  static bool Less(const Entry& a, const Entry& b, const auto& a_name, const auto& b_name) {
    if (a.packed_ != b.packed_) return a.packed_ < b.packed_;
    if (std::min(a.length_, b.length_) <= kPackedLength) return a.length_ < b.length_;
    return a_name() < b_name();
  }
  std::string_view NameOf(const Entry& entry) const {
    return items_[static_cast<std::size_t>(entry.index_)].*name_;
  }

  const std::vector<Item>& items_;
  std::string Item::*name_;
  std::vector<Entry> entries_;
};

class NetworkBuilder {
 public:
  explicit NetworkBuilder(const SourceData& data)
      : vors_(data.vors_, &SourceVor::ident_),
        fixes_(data.fixes_, &SourceFix::name_),
        ndbs_(data.ndbs_, &SourceNdb::ident_),
        node_of_{std::vector<int>(data.vors_.size(), kNoNode),
                 std::vector<int>(data.fixes_.size(), kNoNode),
                 std::vector<int>(data.ndbs_.size(), kNoNode)} {}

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
    int& node =
        node_of_[static_cast<std::size_t>(point.kind_)][static_cast<std::size_t>(point.index_)];
    if (node == kNoNode) {
      node = static_cast<int>(network_.nodes_.size());
      network_.nodes_.push_back(point);
    }
    return node;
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
  static constexpr int kNoNode = -1;
  static constexpr std::size_t kPointKinds = 3;

  NameIndex<SourceVor> vors_;
  NameIndex<SourceFix> fixes_;
  NameIndex<SourceNdb> ndbs_;
  // For each kind of point (PointKind), its node by list index.
  std::array<std::vector<int>, kPointKinds> node_of_;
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
