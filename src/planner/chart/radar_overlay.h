#pragma once

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/chart/chart_furniture.h"
#include "planner/chart_state.h"

namespace planner {

// The radar symbols and short identifiers of two fixed lists of waypoints,
// over the current chart; nothing when WsParam(35) is above 0.
void DrawRadarOverlay(pc::Machine& machine, const common::WorksheetState& ws,
                      const ChartState& chart, ChartFurniture& furniture);

}  // namespace planner
