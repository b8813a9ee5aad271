#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/dos.h"
#include "route/route.h"
#include "routefiles/route_string.h"
#include "worksheet/library/library_details.h"
#include "worksheet/route_io/point_index.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The rows as a route string (routefiles::WriteRouteString of their
// route): "KSEA SEA V23 BTG KSFO".
std::string RouteStringOfRows(pc::Dos& dos, const common::WorksheetState& ws,
                              const LibraryDetailsTable& details, const RouteRows& rows);

// Whether what a pilot typed is a route string rather than points: one of
// its words is an airway (V23, J45) or DCT, or it is one text of several
// words that names no point and each of whose words is an identifier
// ("KSEA KSFO"; "SAN FRAN SFO" is a name).
bool IsRouteStringEntry(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                        const std::vector<std::string>& texts);
// The same through an index that the reading of the string then shares.
bool IsRouteStringEntry(const PointIndex& index, const std::vector<std::string>& texts);

// Of the numbers found for an entry, those whose identifier is the entry
// itself ("PDX" the VOR, not the airport KPDX that only ends in it), or all
// of them when none is: a pilot who types an identifier means that one.
std::vector<int> ExactIdentifierFirst(const common::WorksheetState& ws,
                                      const LibraryDetailsTable& details,
                                      const std::vector<int>& found, std::string_view entry);

struct RouteStringRead {
  bool ok = false;
  route::Route route;
  std::string error;                     // names the word: "V23 does not reach OED from BTG"
  routefiles::RouteStringExtras extras;  // runways left out, the speed and level group
};

// The route of a route string, for MatchRoute to make the rows of: each
// airway followed from the point before it to the point after it through
// the Victor or Jet files, with the named intersections of Victor airways as
// the planner inserts them; DCT or no airway goes straight on. A library
// point is the library's (LibraryRoutePoint), coordinates and a VOR's radial
// and distance are points of their own. A route of more points than the rows
// hold is refused.
RouteStringRead ReadRouteString(pc::Dos& dos, const common::WorksheetState& ws,
                                const LibraryDetailsTable& details,
                                const std::vector<std::string>& words);
RouteStringRead ReadRouteString(pc::Dos& dos, const common::WorksheetState& ws,
                                const LibraryDetailsTable& details, const PointIndex& index,
                                const std::vector<std::string>& words);

}  // namespace worksheet
