#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "navlog/navlog.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The rows as a GPX file of one route: every row a route point with its
// position, the name the row shows, its identifier in cmt, the course and
// distance of the log's leg that ends at it in desc, and its kind in type.
std::string RouteGpxText(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         const RouteRows& rows, const navlog::NavLog& log);

struct GpxImport {
  bool ok = false;
  // What went wrong ("ROUTE.GPX, line 7: a point without lat"), or what was
  // taken.
  std::string message;
};

// Puts the route of a GPX file (file_label names it in messages) in place
// of the rows: each point the library point it matches, else a row of the
// worksheet's own. A file that is no readable route, or one with more
// points than the rows hold, leaves the rows as they were.
// The identifier a pilot knows library number n by: "KSEA" before "SEA",
// an intersection's name; empty for none.
std::string PointIdentifier(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            int n);

// The message for a file refused unread for its size ("R.GPX: 326 MB is
// more than any route file holds (16 MB at most)").
std::string TooLargeMessage(const std::string& file_label, uint64_t size);

GpxImport ImportGpxRoute(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                         RouteRows& rows, std::string_view text, const std::string& file_label);

}  // namespace worksheet
