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
// only at the distances near its window: the candidates that the switches
// let through by library range and kind, grouped by CandDist into buckets
// of 2^shift miles from the nearest, each bucket in candidate order.
struct SelectionIndex {
  static constexpr int kBuckets = 64;
  // Bucket b holds members[start[b]] .. members[start[b + 1] - 1].
  std::array<int16_t, CandidateTable::kStorage> members{};
  std::array<int, kBuckets + 1> start{};
  int count = 0;
  int16_t nearest = 0;   // the smallest CandDist of a member
  int16_t farthest = 0;  // the largest
  int shift = 0;
  bool all_options_off = false;
};

}  // namespace planner
