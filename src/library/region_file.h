#pragma once
// The ICAO region of each library point and intersection ("K1", "FQ"),
// which tells points of one identifier apart in the plans of avionics and
// simulators. A file of fixed records of two characters, blanks where the
// data gives no region (the 2013 data gives none):
//
//   record n (from 1), n = 1..4500    library number n (VORs, waypoints)
//   record 4500 + i, i = 1..3999      airway intersection i
//
// Records beyond the end of the file are blank.

#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kRegionRecordSize = 2;
inline constexpr int kRegionRecords = 4500 + 3999;
inline constexpr int kFirstIntersectionRegionRecord = 4501;

// Two characters: the region cut or padded with blanks.
std::string EncodeRegionRecord(std::string_view region);

// The region of record r of the file's bytes; empty when blank or beyond
// the end.
std::string RegionOfRecord(std::string_view file, int r);

}  // namespace vx::library
