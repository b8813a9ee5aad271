#pragma once
#include <string>

#include "airway_network/airway_network.h"
#include "common/worksheet_state.h"
#include "route/route.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The identifier a pilot knows library number n by: "KSEA" before "SEA",
// an intersection's name; empty for none.
std::string PointIdentifier(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            int n);

// The kind of library number n: VORs and waypoints tagged "/V" are VORs,
// "/N" NDBs, another tag "other", untagged waypoints airports; airway
// intersections are fixes; user waypoints and rows of the worksheet's own
// (no library number) user points.
route::PointKind PointKindOf(const common::WorksheetState& ws, int n);

// The route of the rows, made once for every file, string and log: each
// row's identifier, its name as the row shows it, kind and position (texts
// as route files carry them: printable ASCII), and the airway of each leg as
// airway_network::LegAirway decides it, the one rule for all of them.
route::Route RouteOfRows(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         const RouteRows& rows, const airway_network::AirwayNetwork& airways);

}  // namespace worksheet
