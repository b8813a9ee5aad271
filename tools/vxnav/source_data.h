#pragma once
// What vxnav takes from its sources (X-Plane, NASR, OurAirports). Longitudes are converted to the
// library's convention (west positive) as they are read. After reading, each
// list is sorted by name and position, so that every later stage can use a
// list index as a stable, input-order-free key.

#include <string>
#include <vector>

namespace vx::nav {

struct SourceVor {
  std::string ident_;
  // The name without its kind word ("ALBANY" of "ALBANY VORTAC"): the kind
  // is the library's to say, not the name's.
  std::string name_;
  std::string place_;  // the city: the name as well
  double latitude_ = 0.0;
  double longitude_ = 0.0;
  int frequency_ = 0;  // 10 kHz units: 11530 is 115.30 MHz
  bool has_dme_ = false;
  std::string region_;  // ICAO region ("K1"); empty in the formats without one
  std::string city_;    // where the source names one; else the place stands for it
  std::string state_;   // "WA"; empty where the source names none
};

struct SourceNdb {
  std::string ident_;
  std::string name_;
  std::string place_;
  double latitude_ = 0.0;
  double longitude_ = 0.0;
  int frequency_ = 0;  // kHz
  int range_nm_ = 0;
  std::string region_;
  std::string city_;
  std::string state_;
};

struct SourceFix {
  std::string name_;
  double latitude_ = 0.0;
  double longitude_ = 0.0;
  std::string region_;
  bool enroute_ = true;  // false for a fix of an airport's terminal area
};

// What an airway end names. The 2013 format gives the name and position;
// the later ones the identifier, ICAO region and kind, and the position is
// looked up once every file is read.
enum class EndKind { kAny, kFix, kNdb, kVor };

struct AirwayEnd {
  std::string name_;
  double latitude_ = 0.0;
  double longitude_ = 0.0;
  std::string region_;
  EndKind kind_ = EndKind::kAny;
  // NASR names a navaid end by identifier and state, as it has no ICAO
  // region for navaids: one identifier serves two NDBs in two states.
  std::string state_;
};

struct SourceAirwaySegment {
  AirwayEnd from_;
  AirwayEnd to_;
  int base_level_ = 0;              // flight level, hundreds of feet
  std::vector<std::string> names_;  // "V143-V3-V39" split
};

enum class AirportKind { kLand, kSeaplane, kHeliport };

struct SourceAirport {
  std::string ident_;
  std::string name_;  // without the "[H]" style tags
  AirportKind kind_ = AirportKind::kLand;
  bool closed_ = false;
  bool has_position_ = false;  // false when no runway gave a point
  double latitude_ = 0.0;  // its datum where the file gives one, else the mean of the runway ends
  double longitude_ = 0.0;
  double longest_runway_nm_ = 0.0;
  int runway_count_ = 0;
  std::string region_;  // "1302 region_code" of apt 1100 and 1200; else empty
  std::string city_;
  std::string state_;
};

struct SourceData {
  std::vector<SourceVor> vors_;
  std::vector<SourceNdb> ndbs_;
  std::vector<SourceFix> fixes_;
  // Only the segments that name a Victor or Jet airway are kept; all
  // readable segment rows are counted.
  std::vector<SourceAirwaySegment> segments_;
  int segment_rows_ = 0;
  int one_way_segments_ = 0;  // of the kept ones: written as two-way links all the same
  std::vector<SourceAirport> airports_;
};

}  // namespace vx::nav
