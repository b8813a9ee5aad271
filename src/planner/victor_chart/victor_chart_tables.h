#pragma once
#include <array>
#include <cstdint>

#include "planner/airways/airway_links.h"
#include "planner/planner_tables.h"

namespace planner {

// The airway and MEA of one leg of the planned route; 0 = none.
struct PlanLegEntry {
  int32_t airway = 0;
  int32_t mea = 0;  // feet
};

// One Victor airway connection of the chart's current VOR.
struct FirstLevelRow {
  int32_t vor = 0;
  int32_t airway = 0;
  int32_t mea = 0;        // feet
  int32_t remaining = 0;  // whole nautical miles to the last VOR through vor
};

// One connection of the best first-level VOR.
struct SecondLevelRow {
  int32_t vor = 0;
  int32_t airway = 0;
  int32_t mea = 0;  // feet
};

// What the Victor planning chart and its zoom keep while the module runs.
// Indexes count from 1 as the screens do; slot 0 is unused except in
// PlanLeg, whose leg k runs from route entry k to entry k + 1.
struct VictorChartTables {
  static constexpr int kChoiceRows = AirwayLinks::kRows;

  float ChartStartVor = 0;  // VOR number, 0 = not set
  float ChartLastVor = 0;
  std::array<PlanLegEntry, PlannedRoute::kStorage> PlanLeg{};
  std::array<FirstLevelRow, kChoiceRows + 1> FirstLevelChoices{};
  int FirstLevelCount = 0;
  std::array<SecondLevelRow, kChoiceRows + 1> SecondLevelChoices{};
  int SecondLevelCount = 0;
  int ChoiceCursor = 1;
  // The zoom's route list: page 1..5 of 20 rows, cursor row 1..20.
  int ZoomPage = 1;
  int ZoomCursor = 1;
};

}  // namespace planner
