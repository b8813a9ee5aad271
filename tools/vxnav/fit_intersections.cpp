#include "fit_intersections.h"

#include <algorithm>
#include <utility>

namespace vx::nav {
namespace {

// Sorted lists and flags by fix index in place of sets: the same choice,
// without a tree node for every fix.
struct FixRank {
  int fix_;
  int airways_;  // distinct airways whose links pass the fix
  int links_;    // times a link passes it
};

std::vector<int> RankedLinkFixes(const LinkSet& links) {
  std::vector<std::pair<int, int>> passes;  // fix, airway: one for each time a link passes
  for (const auto& [vor, paths] : links.victor_) {
    for (const auto& path : paths) {
      for (int fix : path.fixes_) passes.emplace_back(fix, path.airway_);
    }
  }
  std::sort(passes.begin(), passes.end());
  std::vector<FixRank> ranks;  // in fix order
  for (std::size_t i = 0; i < passes.size(); ++i) {
    if (i == 0 || passes[i].first != passes[i - 1].first) {
      ranks.push_back({passes[i].first, 1, 1});
      continue;
    }
    ++ranks.back().links_;
    if (passes[i].second != passes[i - 1].second) ++ranks.back().airways_;
  }
  std::stable_sort(ranks.begin(), ranks.end(), [](const FixRank& a, const FixRank& b) {
    if (a.airways_ != b.airways_) return a.airways_ > b.airways_;
    return a.links_ > b.links_;
  });
  std::vector<int> ranked;
  ranked.reserve(ranks.size());
  for (const auto& rank : ranks) ranked.push_back(rank.fix_);
  return ranked;
}

// Flags by fix index, for indexes below limit.
std::vector<char> VictorAirwayFixes(const AirwayNetwork& network, std::size_t limit) {
  std::vector<char> on_victor(limit, 0);
  for (const auto& [airway, graph] : network.airways_) {
    if (airway.kind_ != AirwayKind::kVictor) continue;
    for (const auto& [node, edges] : graph) {
      const auto& point = network.nodes_[static_cast<std::size_t>(node)];
      const auto fix = static_cast<std::size_t>(point.index_);
      if (point.kind_ == PointKind::kFix && fix < limit) on_victor[fix] = 1;
    }
  }
  return on_victor;
}

}  // namespace

IntersectionSelection FitIntersections(const Region& region, const AirwayNetwork& network,
                                       const LinkSet& links, int capacity) {
  std::vector<int> ranked = RankedLinkFixes(links);
  IntersectionSelection selection;
  selection.on_links_ = static_cast<int>(ranked.size());

  int highest = -1;
  for (int fix : ranked) highest = std::max(highest, fix);
  for (int fix : region.fixes_) highest = std::max(highest, fix);
  const auto limit = static_cast<std::size_t>(highest + 1);
  std::vector<char> taken(limit, 0);
  for (int fix : ranked) taken[static_cast<std::size_t>(fix)] = 1;
  const auto take = [&](int fix) {
    char& flag = taken[static_cast<std::size_t>(fix)];
    if (flag) return;
    flag = 1;
    ranked.push_back(fix);
  };
  const auto on_victor = VictorAirwayFixes(network, limit);
  for (int fix : region.fixes_) {
    if (on_victor[static_cast<std::size_t>(fix)]) take(fix);
  }
  for (int fix : region.fixes_) take(fix);

  const auto keep = std::min(ranked.size(), static_cast<std::size_t>(std::max(capacity, 0)));
  selection.chosen_.assign(ranked.begin(), ranked.begin() + static_cast<long>(keep));
  selection.left_over_.assign(ranked.begin() + static_cast<long>(keep), ranked.end());
  std::sort(selection.chosen_.begin(), selection.chosen_.end());
  return selection;
}

}  // namespace vx::nav
