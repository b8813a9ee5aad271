#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"
#include "worksheet/library/library_details.h"

namespace worksheet {

// The library numbers a pilot's entry names, in library order: "#N" names
// number N; otherwise every entry whose identifier (3-character or full, as
// "KSEA"; a fix only by its full one) or whose name as a row shows it
// ("SAN FRAN SFO") is the text, and when none is, every entry whose name
// begins with it. Letters count without case.
std::vector<int> FindPoints(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            std::string_view entry);

// Upper case, blanks at the ends dropped and runs of them made one: a name
// typed as the screen shows it, however the blanks were counted.
std::string Squeezed(std::string_view text);
// The identifiers a pilot types for the points in use (a VOR's, else the
// full one as "KSEA", else the 3-character one) that begin with prefix,
// without case; in upper case, sorted, each once.
std::vector<std::string> IdentifiersStartingWith(const common::WorksheetState& ws,
                                                 const LibraryDetailsTable& details,
                                                 std::string_view prefix);

// The library numbers in use (VORs, waypoints, user waypoints), in order.
std::vector<int> NumbersInUse(const common::WorksheetState& ws);

// "VOR", "Airport", "VOR wpt", "NDB", "Other", "User", "Int".
std::string PointKind(const common::WorksheetState& ws, int n);

// What describes library number n when choosing among matches: kind,
// identifier, name, city and state, in columns.
std::string PointDescription(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                             int n);

}  // namespace worksheet
