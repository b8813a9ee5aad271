#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "loran/loran_tables.h"

namespace loran {

// One route set as it stands in the route set file: 400 bytes.
//   0..199   100 library numbers of the worksheet points (for the worksheet)
//   200..207 eight spaces, reserved
//   208..369 RouteTable, route by route, position by position
//   370..399 the name, padded with spaces
// Integers are 16-bit, least significant byte first.
namespace record {
constexpr size_t kBytes = 400;
constexpr size_t kNavaids = 0;
constexpr int kNavaidCount = 100;
constexpr size_t kReserved = 200;
constexpr size_t kReservedBytes = 8;
constexpr size_t kRoutes = 208;
constexpr size_t kName = 370;
constexpr size_t kNameBytes = kRouteSetNameLength;
}  // namespace record

using NavaidList = std::array<float, common::WorksheetState::kRouteRows + 1>;

// The record of a set: library numbers 1..100 rounded, the routes, the name
// cut or padded to 30 characters.
std::string BuildRouteSetRecord(const NavaidList& navaids, const RouteTableType& routes,
                                std::string_view name);
// What a deleted position holds: zeros, the reserved spaces, zeros, a blank name.
std::string DeletedRouteSetRecord();

// The name of a record without leading and trailing spaces and zero bytes.
std::string RecordName(std::string_view record);
// The routes of a record; a short record counts as zeros where it ends.
RouteTableType RecordRouteTable(std::string_view record);

}  // namespace loran
