#pragma once
#include <optional>

#include "common/worksheet_state.h"
#include "gpx/gpx.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// A GPX point within this distance of a library point of the same
// identifier or name is that library point.
inline constexpr double kMatchRadiusNm = 0.5;

// The library number (1..5000, or 6001..9999 for an airway intersection) of
// the point a GPX point stands for: one within kMatchRadiusNm whose
// identifier or name is the point's name, cmt or desc (letters without
// case). Among several, the one of the point's kind (type) comes first,
// then the one whose row shows the point's name, then the nearest, then the
// lowest number.
std::optional<int> MatchLibraryPoint(const common::WorksheetState& ws,
                                     const LibraryDetailsTable& details, const gpx::Point& point);

// A row of the worksheet's own (library number 0) for a point that is no
// library point: its name (else cmt, else desc, else "POINT n"), cut to the
// 14 characters a row shows, and its position as row texts.
RowContent OwnPointRow(const gpx::Point& point, int n);

// Great-circle distance in nautical miles; longitudes as GPX has them.
double DistanceNm(double lat1, double lon1, double lat2, double lon2);

}  // namespace worksheet
