#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace common {

// Where the library files are opened. The VOR file and, unless WsParam(13)
// is 1, the user waypoint file live in the current directory; only the
// waypoint file sits on the data disk.
inline constexpr std::string_view kVorFile = "vxvrnd.dat";
inline constexpr std::string_view kWaypointFile = "vxwrnd.dat";
inline constexpr std::string_view kUserWaypointFile = "vxurnd.dat";
inline constexpr std::string_view kFixedUserWaypointFile = "d:\\vxpro\\vxurnd.dat";

std::string WaypointFilePath(const WorksheetState& ws);      // DataPath + "vxwrnd.dat"
std::string UserWaypointFilePath(const WorksheetState& ws);  // by WsParam(13)

// The in-memory identifier of library number n: VorIdent, WptName or
// UserWptName by range. Empty for 0, for numbers outside 1..5000 and for
// numbers beyond LibraryCount of their range (no entry there).
std::string LibraryIdent(const WorksheetState& ws, int n);
// Latitude and longitude of library number n; 0, 0 where LibraryIdent is empty.
WorksheetState::Position LibraryPosition(const WorksheetState& ws, int n);

// Whether VOR n (1..1500) has DME: byte 18 of record n of the VOR file,
// read by plain name in the current directory. A missing file or a record
// beyond its end means no DME.
bool VorHasDme(pc::Machine& machine, int n);

// Bytes 25..27 of the waypoint (n up to 4500) or user waypoint record of n,
// read by one open, one read and one close. Three blanks when n lies outside
// 1501..5000, the file cannot be opened (missing, drive not ready) or the
// record is not whole in the file.
std::string WaypointIdent3(pc::Machine& machine, const WorksheetState& ws, int n);

// Record r (counted from 1) of a file of fixed-length records: one open, one
// read, one close. Empty when the file cannot be opened or the record is not
// whole in it.
std::string ReadLibraryRecord(pc::Machine& machine, std::string_view path, size_t record_size,
                              long r);

}  // namespace common
