#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "planner/airways/airway_links.h"

namespace planner {

// The state of the automatic airway route search.
struct AirwaySearch {
  static constexpr float kFarAway = 20000;

  int current_vor = 0;                  // VOR whose links are examined next
  float target = 0;                     // MidpointVor first when there is one, then LastVor
  float remaining = kFarAway;           // R: from the last accepted VOR to the target
  float previous_remaining = kFarAway;  // R': R before the last acceptance
  int excluded_vor = 0;                 // backed out of; not a candidate until the next acceptance
  int exclusion_mark = 0;               // -99 once the excluded VOR was met among the links
  int backtracks = 0;
  int target_hit = 0;  // 1 while the VOR being appended is the target

  // One step's candidates, rows 1..count.
  std::array<int, AirwayLinks::kRows + 1> candidate_vor{};
  std::array<int16_t, AirwayLinks::kRows + 1> candidate_total{};  // whole miles
  std::array<float, AirwayLinks::kRows + 1> candidate_remaining{};
  int candidate_count = 0;
  int preferred_row = 0;  // 0 = none on the preferred airway

  // Step states met once backtracking can no longer change the outcome;
  // meeting one again means the search would go round for ever.
  std::set<std::vector<uint32_t>> states_seen;
};

}  // namespace planner
