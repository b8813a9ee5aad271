#pragma once
// How the data's navaids, airports and fixes are written as library records.

#include <string>

#include "fit_waypoints.h"
#include "library/intersection_record.h"
#include "library/vor_name_record.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"
#include "source_data.h"

namespace vx::nav {

library::VorRecord VorRecordOf(const SourceVor& vor);
library::VorNameRecord VorNameRecordOf(const SourceVor& vor);
library::WaypointRecord WaypointRecordOf(const SourceData& data, const WaypointPick& pick);
library::IntersectionRecord IntersectionRecordOf(const SourceFix& fix);
// The ICAO region of the point a waypoint pick takes; empty when unknown.
std::string RegionOf(const SourceData& data, const WaypointPick& pick);

// "115.30" from 11530 (10 kHz units).
std::string VorFrequencyText(int frequency);

// The 3-character identifier of an airport: its last three characters, which
// for US and Canadian ICAO codes is the local identifier ("KBOS" -> "BOS",
// "CYYZ" -> "YYZ"); "E46" stays.
std::string AirportIdent3(const std::string& ident);

// The 12-character waypoint name. Airport: name in 1-8, blank, the
// 3-character identifier in 10-12 (no "/" in 11). Other kinds: name in 1-10,
// type tag in 11-12.
std::string AirportWaypointName(const std::string& name, const std::string& ident3);
std::string TaggedWaypointName(const std::string& name, const std::string& tag);

}  // namespace vx::nav
