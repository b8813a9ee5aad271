#pragma once
#include <array>
#include <cstdint>

#include "planner/planner_tables.h"

namespace planner {

// What stays fixed over the passes of one selection, so that a pass looks
// only at the distances: the candidates that the switches let through by
// library range and kind, ordered by CandDist (then by index). A pass then
// takes the slice of its window and puts it back into candidate order.
struct SelectionIndex {
  std::array<int16_t, CandidateTable::kStorage> by_distance{};
  int count = 0;
  bool all_options_off = false;
};

}  // namespace planner
