#pragma once
// Several inputs make one source data: a later input adds to the earlier
// ones what they lack, point by point and airway by airway.

#include <string>

#include "source_data.h"

namespace vx::nav {

// What one input added to the data.
struct MergeCounts {
  int vors_ = 0;
  int ndbs_ = 0;
  int fixes_ = 0;
  int airports_ = 0;
  int segments_ = 0;  // Victor and Jet segments, of airways the data had none of
};

// A point of more's is added unless the data has one of that kind and
// identifier within kSamePointNm (the same navaid a source has moved a
// little is still the one point); an airway's segments are added when the
// data has none of that airway. The lists stay sorted as the readers leave
// them.
inline constexpr double kSamePointNm = 10.0;
MergeCounts MergeInto(SourceData& data, SourceData&& more);

}  // namespace vx::nav
