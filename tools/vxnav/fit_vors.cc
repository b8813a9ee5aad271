#include "fit_vors.h"

#include <algorithm>

namespace vx::nav {

VorSelection FitVors(const SourceData& data, const Region& region, const AirwayNetwork& network,
                     int capacity) {
  const auto on_airway = VorsOnAirways(network, data.vors_.size());
  std::vector<int> ranked = region.vors_;
  std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (on_airway[ua] != on_airway[ub]) return static_cast<bool>(on_airway[ua]);
    return data.vors_[ua].has_dme_ && !data.vors_[ub].has_dme_;
  });
  VorSelection selection;
  selection.in_library_.assign(data.vors_.size(), false);
  const auto keep = std::min(ranked.size(), static_cast<std::size_t>(std::max(capacity, 0)));
  selection.library_.assign(ranked.begin(), ranked.begin() + static_cast<long>(keep));
  selection.overflow_.assign(ranked.begin() + static_cast<long>(keep), ranked.end());
  std::sort(selection.library_.begin(), selection.library_.end());
  for (int index : selection.library_)
    selection.in_library_[static_cast<std::size_t>(index)] = true;
  return selection;
}

}  // namespace vx::nav
