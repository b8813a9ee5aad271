#pragma once
#include "common/worksheet_state.h"
#include "loran/loran_state.h"

namespace loran {

// The worksheet points in the order the receiver numbers them: the
// library's waypoints first, by library number, then the points without a
// library number, then VORs and user waypoints, each by library number.
// Points with equal numbers keep their worksheet order. Returns how many
// points are library waypoints (WaypointRangeCount).
int BuildExportOrder(const common::WorksheetState& ws, ExportOrderTable& order);

// The receiver waypoint number of a worksheet point: the index whose entry
// names it, 0 when no exported point does.
int LoranNumber(const ExportOrderTable& order, int route_count, int point);

// The points the export sends: RouteCount, never more than the grid holds.
int ExportedPointCount(const common::WorksheetState& ws);

}  // namespace loran
