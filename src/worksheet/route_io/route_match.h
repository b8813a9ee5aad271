#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "route/route.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// A point of a route file within this distance of a library point of the
// same identifier or name is that library point.
inline constexpr double kMatchRadiusNm = 0.5;

// The library number (1..5000, or 6001..9999 for an airway intersection) of
// the point a route's point stands for: one within kMatchRadiusNm whose
// identifier or name is the point's name or identifier (letters without
// case). Among several, the one of the point's kind comes first, then the
// one whose row shows the point's name, then the nearest, then the lowest
// number.
std::optional<int> MatchLibraryPoint(const common::WorksheetState& ws,
                                     const LibraryDetailsTable& details, const route::Point& point);

// A row of the worksheet's own (library number 0) for a point that is no
// library point: its name (else its identifier, else "POINT n"), cut to the
// 14 characters a row shows, and its position as row texts.
RowContent OwnPointRow(const route::Point& point, int n);

// The rows of a route, each point the library point it matches, else a row
// of the worksheet's own; own counts those.
// A point with no position (has_position false) is the library's point of
// its identifier and kind; a route naming one the library lacks is refused
// (error says which).
struct MatchedRows {
  std::vector<RowContent> rows;
  size_t own = 0;
  std::string error;  // empty: every point has its row
};
MatchedRows MatchRoute(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                       const route::Route& route);

// Where library number n (or airway intersection n) is, west positive.
common::WorksheetState::Position LibraryPointPosition(const common::WorksheetState& ws, int n);

// Great-circle distance in nautical miles; longitudes east positive.
double DistanceNm(double lat1, double lon1, double lat2, double lon2);

}  // namespace worksheet
