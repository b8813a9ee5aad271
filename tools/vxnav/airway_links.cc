#include "airway_links.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "library/pair_number.h"

namespace vx::nav {
namespace {

constexpr int kFeetPerLevel = 100;

struct FoundPath {
  int to_;
  int base_level_;
  std::vector<int> fixes_;
};

// Depth-first walk along one airway from one VOR. Branches (an airway that
// forks at a fix) give one path per VOR reached.
class Walker {
 public:
  Walker(const AirwayNetwork& network, const AirwayGraph& graph,
         const std::vector<bool>& in_library)
      : network_(network), graph_(graph), in_library_(in_library) {}

  std::vector<FoundPath> From(int start) {
    found_.clear();
    start_ = start;
    on_path_ = {start};
    for (const auto& edge : graph_.at(start)) Step(start, edge.to_, edge.base_level_);
    return std::move(found_);
  }

  int ToOutside() const { return to_outside_; }

 private:
  void Step(int previous, int node, int level) {
    const auto& point = network_.nodes_[static_cast<std::size_t>(node)];
    if (point.kind_ == PointKind::kVor) {
      if (node == start_) return;
      if (in_library_[static_cast<std::size_t>(point.index_)]) {
        found_.push_back({point.index_, level, fixes_});
      } else {
        ++to_outside_;
      }
      return;
    }
    if (std::find(on_path_.begin(), on_path_.end(), node) != on_path_.end()) return;
    on_path_.push_back(node);
    if (point.kind_ == PointKind::kFix) fixes_.push_back(point.index_);
    for (const auto& edge : graph_.at(node)) {
      if (edge.to_ != previous) Step(node, edge.to_, std::max(level, edge.base_level_));
    }
    if (point.kind_ == PointKind::kFix) fixes_.pop_back();
    on_path_.pop_back();
  }

  const AirwayNetwork& network_;
  const AirwayGraph& graph_;
  const std::vector<bool>& in_library_;
  int start_ = 0;
  std::vector<int> on_path_;
  std::vector<int> fixes_;
  std::vector<FoundPath> found_;
  int to_outside_ = 0;
};

auto VictorKey(const VictorPath& p) { return std::tie(p.airway_, p.to_, p.fixes_, p.mea_feet_); }
auto JetKey(const JetPath& p) { return std::tie(p.route_, p.to_); }

// Keeps at most max_links, one per neighbour first; paths come sorted and
// stay in that order.
template <typename Path>
std::vector<Path> CutToLimit(const std::vector<Path>& paths, int max_links, LinkStats& stats) {
  const auto limit = static_cast<std::size_t>(std::max(max_links, 0));
  if (paths.size() <= limit) return paths;
  std::vector<bool> keep(paths.size(), false);
  std::set<int> neighbours;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < paths.size() && kept < limit; ++i) {
    if (neighbours.insert(paths[i].to_).second) {
      keep[i] = true;
      ++kept;
    }
  }
  for (std::size_t i = 0; i < paths.size() && kept < limit; ++i) {
    if (!keep[i]) {
      keep[i] = true;
      ++kept;
    }
  }
  std::vector<Path> result;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (keep[i]) result.push_back(paths[i]);
  }
  stats.cut_ += static_cast<int>(paths.size() - result.size());
  ++stats.vors_cut_;
  return result;
}

template <typename Path, typename Key>
void SortUnique(std::vector<Path>& paths, Key key) {
  std::sort(paths.begin(), paths.end(),
            [&](const Path& a, const Path& b) { return key(a) < key(b); });
  paths.erase(std::unique(paths.begin(), paths.end(),
                          [&](const Path& a, const Path& b) { return key(a) == key(b); }),
              paths.end());
}

}  // namespace

std::optional<int> MeaFeet(int base_level) {
  for (int feet = std::max(base_level, 0) * kFeetPerLevel; feet <= library::kPairNumberMax;
       feet += kFeetPerLevel) {
    if (library::IsWritablePairNumber(feet)) return feet;
  }
  return std::nullopt;
}

LinkSet LinkAirways(const AirwayNetwork& network, const std::vector<bool>& in_library,
                    int max_links) {
  LinkSet links;
  for (const auto& [airway, graph] : network.airways_) {
    const bool victor = airway.kind_ == AirwayKind::kVictor;
    auto& stats = victor ? links.victor_stats_ : links.jet_stats_;
    Walker walker(network, graph, in_library);
    for (const auto& [node, edges] : graph) {
      const auto& point = network.nodes_[static_cast<std::size_t>(node)];
      if (point.kind_ != PointKind::kVor || !in_library[static_cast<std::size_t>(point.index_)]) {
        continue;
      }
      for (auto& found : walker.From(node)) {
        if (!library::IsWritablePairNumber(airway.number_)) {
          ++stats.unwritable_;
          continue;
        }
        if (!victor) {
          links.jet_[point.index_].push_back({found.to_, airway.number_});
          continue;
        }
        const auto mea = MeaFeet(found.base_level_);
        if (!mea) {
          ++stats.unwritable_;
          continue;
        }
        if (*mea != found.base_level_ * kFeetPerLevel) ++stats.mea_raised_;
        links.victor_[point.index_].push_back(
            {found.to_, airway.number_, *mea, std::move(found.fixes_)});
      }
    }
    stats.to_outside_ += walker.ToOutside();
  }
  for (auto& [vor, paths] : links.victor_) {
    SortUnique(paths, VictorKey);
    links.victor_stats_.found_ += static_cast<int>(paths.size());
    paths = CutToLimit(paths, max_links, links.victor_stats_);
  }
  for (auto& [vor, paths] : links.jet_) {
    SortUnique(paths, JetKey);
    links.jet_stats_.found_ += static_cast<int>(paths.size());
    paths = CutToLimit(paths, max_links, links.jet_stats_);
  }
  return links;
}

std::vector<bool> LinkedVors(const LinkSet& links, std::size_t vor_count) {
  std::vector<bool> linked(vor_count, false);
  const auto mark = [&](int index) { linked[static_cast<std::size_t>(index)] = true; };
  for (const auto& [vor, paths] : links.victor_) {
    if (!paths.empty()) mark(vor);
    for (const auto& path : paths) mark(path.to_);
  }
  for (const auto& [vor, paths] : links.jet_) {
    if (!paths.empty()) mark(vor);
    for (const auto& path : paths) mark(path.to_);
  }
  return linked;
}

}  // namespace vx::nav
