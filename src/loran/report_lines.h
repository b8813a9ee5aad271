#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "loran/loran_tables.h"
#include "pc/dos.h"

namespace loran {

// The lines of the export report, without their CR LF.

// The title with the date (month-day-year) and the page number.
std::string ReportTitleLine(const pc::DosDate& date, int page);
// The pilot's name under the title; empty when the block has none.
std::string ReportOwnerLine(std::string_view owner);
inline constexpr std::string_view kReportColumnsLine =
    "     #  Name/Ident    City        St  Latitude  Longitude";
std::string ReportRuleLine();

// A worksheet point with its receiver number: name, city, state, latitude
// and longitude in fixed fields, the number ending in column 6.
std::string ReportWaypointLine(
    const std::array<std::string, common::WorksheetState::kRouteColumns + 1>& texts, int number);

// A route's receiver numbers for positions 1..9 (element 0 unused), gaps
// shown where they are.
std::string ReportRouteLine(int route, const std::array<int, kPositions + 1>& numbers);

}  // namespace loran
