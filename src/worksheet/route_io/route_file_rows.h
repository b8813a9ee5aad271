#pragma once
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "routefiles/route_file_format.h"
#include "worksheet/library/library_details.h"
#include "worksheet/route_io/gpx_route.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The rows as a route file of the format: GPX as RouteGpxText writes it; a
// flight plan with each row's identifier, kind, position and the airway
// that leads to it.
std::string RouteFileText(routefiles::RouteFileFormat format, pc::Machine& machine,
                          const common::WorksheetState& ws, const LibraryDetailsTable& details,
                          const RouteRows& rows);

// Puts the route of a file of the format in place of the rows, each point
// matched to the library as a GPX import matches it. A file that is no
// readable route of the format, or has more points than the rows hold,
// leaves the rows as they were.
GpxImport ImportRouteFile(routefiles::RouteFileFormat format, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, RouteRows& rows,
                          std::string_view text, const std::string& file_label);

}  // namespace worksheet
