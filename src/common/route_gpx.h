#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "gpx/gpx.h"

namespace common {

// The position of worksheet row r: from the library when its number is a
// library entry or an intersection, else from its texts (0, 0 when they
// hold none). Latitude north, longitude west positive, as the library.
WorksheetState::Position RowPosition(const WorksheetState& ws, int r);

// The GPX type of library number n: "VOR" (VORs and waypoints tagged "/V"),
// "airport", "NDB", "other", "intersection", and "user waypoint" for the
// user waypoints and for a row of the worksheet's own (no library number).
std::string GpxPointType(const WorksheetState& ws, int n);

// Worksheet row r as a GPX point: its position (east positive), the name as
// the row shows it, its type. Identifiers are the caller's to add.
gpx::Point RowGpxPoint(const WorksheetState& ws, int r);

}  // namespace common
