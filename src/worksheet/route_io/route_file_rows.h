#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "routefiles/route_file_format.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The rows as a route file of the format, written from the route of the
// rows (RouteOfRows) with the navigation log's figures of each leg.
std::string RouteFileText(routefiles::RouteFileFormat format, pc::Machine& machine,
                          const common::WorksheetState& ws, const LibraryDetailsTable& details,
                          const RouteRows& rows);

struct RouteFileImport {
  bool ok = false;
  // What went wrong ("ROUTE.GPX, line 7: a point without lat"), or what was
  // taken.
  std::string message;
};

// Puts the route of a file of the format (file_label names it in messages)
// in place of the rows, each point matched to the library (MatchRoute). A
// file that is no readable route of the format, or has more points than the
// rows hold, leaves the rows as they were.
RouteFileImport ImportRouteFile(routefiles::RouteFileFormat format,
                                const common::WorksheetState& ws,
                                const LibraryDetailsTable& details, RouteRows& rows,
                                std::string_view text, const std::string& file_label);

// The message for a file refused unread for its size ("R.GPX: 326 MB is
// more than any route file holds (16 MB at most)").
std::string TooLargeMessage(const std::string& file_label, uint64_t size);

}  // namespace worksheet
