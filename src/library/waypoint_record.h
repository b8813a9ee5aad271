#pragma once
// Record of the waypoint file "vxwrnd.dat" (record n is library number
// 1500 + n) and of the user waypoint file "vxurnd.dat" (4500 + n): both use
// this one layout.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kWaypointRecordSize = 113;
inline constexpr std::size_t kWaypointNameWidth = 12;
inline constexpr std::size_t kWaypointIdentWidth = 3;
inline constexpr std::size_t kWaypointFullIdentWidth = 8;
inline constexpr std::size_t kWaypointFrequencyWidth = 6;
inline constexpr std::size_t kWaypointLongNameWidth = 32;
inline constexpr std::size_t kWaypointCityWidth = 24;
inline constexpr std::size_t kWaypointStateWidth = 2;

// Stored as one letter; the type tag in the name stays what the programs read.
enum class WaypointKind : char {
  kUnknown = ' ',
  kAirport = 'A',
  kNdb = 'N',
  kVor = 'V',
  kOther = 'O',
  kUser = 'U',
};

struct WaypointRecord {
  // Characters 11-12: "/V", "/N", "/O"; an airport has no "/" in character 11.
  std::string name_ = std::string(kWaypointNameWidth, ' ');
  float latitude_ = 0.0F;   // degrees, north positive
  float longitude_ = 0.0F;  // degrees, west positive
  WaypointKind kind_ = WaypointKind::kUnknown;
  std::string ident_ = std::string(kWaypointIdentWidth, ' ');           // bytes 25-27
  std::string full_ident_ = std::string(kWaypointFullIdentWidth, ' ');  // "KBOS"
  std::string frequency_ = std::string(kWaypointFrequencyWidth, ' ');   // "116.30", "396"
  bool has_dme_ = false;
  std::string long_name_ = std::string(kWaypointLongNameWidth, ' ');
  std::string city_ = std::string(kWaypointCityWidth, ' ');
  std::string state_ = std::string(kWaypointStateWidth, ' ');
  bool valid_ = false;
};

std::string EncodeWaypointRecord(const WaypointRecord& waypoint);
// Fewer than 113 bytes give the empty record (blank texts, zero position,
// kind unknown, valid_ false). An unknown kind letter decodes as kUnknown.
WaypointRecord DecodeWaypointRecord(std::string_view bytes);

}  // namespace vx::library
