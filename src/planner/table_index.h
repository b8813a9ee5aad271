#pragma once
#include <cstddef>

#include "common/basic_format.h"

namespace planner {

// The table index a library number or row number held as a real stands for;
// 0 (the unused slot) for anything outside 0..highest.
inline size_t TableIndex(float number, int highest) {
  long n = common::RoundHalfEven(number);
  return n >= 0 && n <= highest ? static_cast<size_t>(n) : 0;
}

}  // namespace planner
