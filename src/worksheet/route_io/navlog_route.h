#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "navlog/navlog.h"
#include "pc/machine.h"
#include "route/route.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The navigation log of the worksheet's rows: its settings, kept in a
// section of the block's own area, and the airway files it reads.

// The settings; a block of older settings gets its leg winds, kept by
// number there, on the legs of the rows as they stand.
navlog::NavlogSettings NavlogSettingsOf(const common::WorksheetState& ws);
void StoreNavlogSettings(common::WorksheetState& ws, const navlog::NavlogSettings& settings);

// Every row as a point of the log's settings: its name as the row shows it,
// its position and identifier (no airways: a leg's settings need none).
std::vector<navlog::RoutePoint> NavlogPoints(const common::WorksheetState& ws,
                                             const LibraryDetailsTable& details);

// Drops the legs' own settings that no leg of the rows has any more, and
// says which ("leg winds dropped: 3 SEA-MCKEN (the route changed)"), or "".
std::string DropStaleLegSettings(common::WorksheetState& ws, const LibraryDetailsTable& details);

// The log of a route, for the flight date of the settings or else the
// stand-in's today, with the winds aloft forecast kept in the block.
navlog::NavLog RouteNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                           const LibraryDetailsTable& details, const route::Route& route);

// The log of the rows as they stand (their route, RouteOfRows), with the
// winds aloft forecast kept in the block.
navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows,
                          const airway_network::AirwayNetwork& airways);

// The same with the airway files read from DataPath now.
navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows);

// "The navigation log needs two rows or more", or "" when it has them.
std::string NavlogRouteProblem(const RouteRows& rows);

}  // namespace worksheet
