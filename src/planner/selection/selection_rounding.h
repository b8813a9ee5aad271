#pragma once
#include <cfloat>

#include "common/basic_format.h"

namespace planner {

// Whole nautical miles, as common::RoundHalfEven gives them, without its
// call into the maths library: the corridor search and the selection round
// hundreds of distances each. Adding 2^23 to a single below 2^23 leaves no
// fraction, and the sum is rounded the way lrint rounds (half to even);
// taking 2^23 away again is exact. Anything else takes the library path.
inline long RoundMiles(float miles) {
  static_assert(FLT_EVAL_METHOD == 0, "singles must be computed as singles");
  constexpr float kNoFraction = 8388608.0f;  // 2^23
  if (!(miles >= 0 && miles < kNoFraction)) return common::RoundHalfEven(miles);
  return static_cast<long>((miles + kNoFraction) - kNoFraction);
}

}  // namespace planner
