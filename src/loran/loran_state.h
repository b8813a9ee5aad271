#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "loran/loran_tables.h"
#include "loran/route_set_file.h"

namespace loran {

// A pair of the export order: the sort key and the worksheet point that
// becomes the receiver waypoint of that index.
struct ExportOrderEntry {
  int key = 0;
  int point = 0;
};

// Entries 1..99 (0 unused).
using ExportOrderTable = std::array<ExportOrderEntry, kLastUsablePoint + 1>;

// Everything the LORAN programmer keeps for one run. Nothing of it outlives
// the run except what a saved route set holds.
struct LoranState {
  RouteTableType RouteTable{};
  int CurrentRoute = 1;
  int CursorColumn = 1;
  int CursorRow = 1;
  // A point was placed since the last save; removing one does not count.
  bool SetModified = false;
  // Alt-X: the export prints what goes wrong on the wire. Never cleared.
  bool DiagnosticMode = false;
  RouteSetNameList RouteSetNames;
  int16_t PortNumber = kDefaultPort;
  int32_t EchoWait = kDefaultEchoWait;
  ExportOrderTable ExportOrder{};
  // How many exported points, which come first, are library waypoints.
  int WaypointRangeCount = 0;
};

}  // namespace loran
