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

// Library number n as a point of a route: its identifier, its name as
// `row` shows it, kind, frequency, region, and position pos (texts as route
// files carry them: printable ASCII); no airway.
route::Point LibraryRoutePoint(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                               int n, const RowContent& row, common::WorksheetState::Position pos);

// The route of the rows, made once for every file, string and log: each
// row's point (LibraryRoutePoint at the row's position), and the airway of each leg as
// airway_network::LegAirway decides it, the one rule for all of them.
route::Route RouteOfRows(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         const RouteRows& rows, const airway_network::AirwayNetwork& airways);

}  // namespace worksheet
