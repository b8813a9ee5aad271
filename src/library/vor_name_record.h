#pragma once
// Record of the worksheet's VOR name file "vxvnrnd.dat": record n holds the
// name, city and state of VOR library number n, which the 22-byte VOR record
// has no room for.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kVorNameRecordSize = 64;
inline constexpr std::size_t kVorNameWidth = 24;
inline constexpr std::size_t kCityWidth = 24;
inline constexpr std::size_t kStateWidth = 2;

struct VorNameRecord {
  std::string name_ = std::string(kVorNameWidth, ' ');  // "ALBANY VORTAC"
  std::string city_ = std::string(kCityWidth, ' ');
  std::string state_ = std::string(kStateWidth, ' ');
  bool valid_ = false;
};

std::string EncodeVorNameRecord(const VorNameRecord& names);
// Fewer than 64 bytes give blank texts and valid_ false.
VorNameRecord DecodeVorNameRecord(std::string_view bytes);

}  // namespace vx::library
