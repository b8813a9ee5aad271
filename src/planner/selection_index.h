#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "planner/selection_layout.h"

#include "planner/planner_tables.h"

namespace planner {

// The five selection switches, each compared once with "YES" and "NO "
// (a switch can be neither).
struct SelectionSwitches {
  explicit SelectionSwitches(const std::array<std::string, 5>& options) {
    for (size_t i = 0; i < options.size(); ++i) {
      yes[i] = options[i] == kYes;
      no[i] = options[i] == kNo;
    }
  }
  std::array<bool, 5> yes{};
  std::array<bool, 5> no{};
};

// What stays fixed over the passes of one selection, so that a pass looks
// only at the distances: the candidates that the switches let through by
// library range and kind, ordered by CandDist (then by index). A pass then
// takes the slice of its window and puts it back into candidate order.
struct SelectionIndex {
  // CandDist (offset to stay positive) in the upper half, the candidate
  // index in the lower: sorting these sorts by distance, then by index.
  std::array<uint32_t, CandidateTable::kStorage> by_distance{};
  int count = 0;
  bool all_options_off = false;
};

}  // namespace planner
