#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "loran/loran_tables.h"

namespace loran {

// The nine LORAN routes as nine GPX routes ("LORAN route N", number N), in
// one file. Each route point is a worksheet point at its position, named by
// the receiver waypoint number the export gives it ("07"; "00" for a point
// the export leaves out), with the worksheet's name in cmt and its kind in
// type. An unused route is an empty one.
std::string RouteSetGpxText(const common::WorksheetState& ws, const RouteTableType& routes);

// True for a route table entry that goes into the file as a point.
bool TakenIntoGpx(int entry);

}  // namespace loran
