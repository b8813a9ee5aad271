#include "fit_intersections.h"

#include <algorithm>
#include <map>
#include <set>

namespace vx::nav {
namespace {

struct FixUse {
  std::set<int> airways_;
  int links_ = 0;
};

std::vector<int> RankedLinkFixes(const LinkSet& links) {
  std::map<int, FixUse> uses;
  for (const auto& [vor, paths] : links.victor_) {
    for (const auto& path : paths) {
      for (int fix : path.fixes_) {
        auto& use = uses[fix];
        use.airways_.insert(path.airway_);
        ++use.links_;
      }
    }
  }
  std::vector<int> ranked;
  for (const auto& [fix, use] : uses) ranked.push_back(fix);
  std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
    const auto& ua = uses.at(a);
    const auto& ub = uses.at(b);
    if (ua.airways_.size() != ub.airways_.size()) return ua.airways_.size() > ub.airways_.size();
    return ua.links_ > ub.links_;
  });
  return ranked;
}

std::set<int> VictorAirwayFixes(const AirwayNetwork& network) {
  std::set<int> fixes;
  for (const auto& [airway, graph] : network.airways_) {
    if (airway.kind_ != AirwayKind::kVictor) continue;
    for (const auto& [node, edges] : graph) {
      const auto& point = network.nodes_[static_cast<std::size_t>(node)];
      if (point.kind_ == PointKind::kFix) fixes.insert(point.index_);
    }
  }
  return fixes;
}

}  // namespace

IntersectionSelection FitIntersections(const Region& region, const AirwayNetwork& network,
                                       const LinkSet& links, int capacity) {
  std::vector<int> ranked = RankedLinkFixes(links);
  IntersectionSelection selection;
  selection.on_links_ = static_cast<int>(ranked.size());

  std::set<int> taken(ranked.begin(), ranked.end());
  const auto on_victor = VictorAirwayFixes(network);
  for (int fix : region.fixes_) {
    if (on_victor.count(fix) != 0 && taken.insert(fix).second) ranked.push_back(fix);
  }
  for (int fix : region.fixes_) {
    if (taken.insert(fix).second) ranked.push_back(fix);
  }

  const auto keep = std::min(ranked.size(), static_cast<std::size_t>(std::max(capacity, 0)));
  selection.chosen_.assign(ranked.begin(), ranked.begin() + static_cast<long>(keep));
  selection.left_over_.assign(ranked.begin() + static_cast<long>(keep), ranked.end());
  std::sort(selection.chosen_.begin(), selection.chosen_.end());
  return selection;
}

}  // namespace vx::nav
