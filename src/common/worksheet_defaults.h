#pragma once
#include "common/worksheet_state.h"

namespace common {

// The distance between waypoints a fresh worksheet plans with, nautical miles.
inline constexpr float kDefaultSpacing = 60;

// The settings of a fresh worksheet: colours, waypoint kinds, spacing, data
// drive, display adapter, printer type, user file and overlay. The route and
// the library are not touched.
void ApplyDefaultSettings(WorksheetState& ws);

}  // namespace common
