#pragma once
// Writes a part of the bundled 2013 navigation data again in the layout of
// the FAA's NASR subscription (NAV_BASE.csv, FIX_BASE.csv, APT_BASE.csv,
// APT_RWY.csv, APT_RWY_END.csv, AWY_SEG_ALT.csv, each with its published
// header), so that a test can show that both give one library. What NASR
// has and the 2013 files lack is made up from the data itself: a navaid's
// state from its place among the navaids of its identifier (two of one
// identifier get two states), a fix's ICAO region the same way, an
// airway's points chained from its segments, gaps between the chains.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "csv_record.h"
#include "geo.h"

namespace vx::nav::testing {

// The CSV files for the part of the data in from (nav.dat.gz ...) that lies
// in the box, written to the folder to; EFF_DATE is the first day of the
// 2013 data's cycle.
void WriteNasrPart(const std::filesystem::path& from, const GeoBox& box,
                   const std::filesystem::path& to);

// The ZIP of a subscription's CSV files ("19_Sep_2013_CSV.zip"): the files
// of the folder from, compressed.
void WriteCsvZip(const std::filesystem::path& from, const std::filesystem::path& zip);

// A NASR subscription's ZIP as downloaded: CSV_Data/<date>_CSV.zip holding
// the CSV files of the folder from, and a README beside it.
void WriteSubscriptionZip(const std::filesystem::path& from, const std::filesystem::path& zip);

}  // namespace vx::nav::testing
