#pragma once
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "gpx/gpx.h"
#include "route/route.h"

namespace common {

// The position of worksheet row r: from the library when its number is a
// library entry or an intersection, else from its texts (0, 0 when they
// hold none). Latitude north, longitude west positive, as the library.
WorksheetState::Position RowPosition(const WorksheetState& ws, int r);

// The kind of library number n: VORs and waypoints tagged "/V" are VORs,
// "/N" NDBs, another tag kOther, untagged waypoints airports; airway
// intersections are fixes; user waypoints and a row of the worksheet's own
// (no library number) user points.
route::PointKind LibraryPointKind(const WorksheetState& ws, int n);

// The GPX type of a kind: "VOR", "airport", "NDB", "other",
// "intersection", "user waypoint"; and the kind of a type (letters without
// case; a user point for a type not named).
std::string GpxType(route::PointKind kind);
route::PointKind KindOfGpxType(std::string_view type);

// Worksheet row r as a GPX point: its position (east positive), the name as
// the row shows it, its type. Identifiers are the caller's to add.
gpx::Point RowGpxPoint(const WorksheetState& ws, int r);

}  // namespace common
