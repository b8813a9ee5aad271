#pragma once
// Record of the VOR file "vxvrnd.dat": record n is VOR library number n.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kVorRecordSize = 22;
inline constexpr std::size_t kVorIdentWidth = 3;
inline constexpr std::size_t kVorFrequencyWidth = 6;

struct VorRecord {
  std::string ident_ = std::string(kVorIdentWidth, ' ');          // blank-padded
  float latitude_ = 0.0F;                                         // degrees, north positive
  float longitude_ = 0.0F;                                        // degrees, west positive
  std::string frequency_ = std::string(kVorFrequencyWidth, ' ');  // MHz text, "116.30"
  bool has_dme_ = false;
  bool valid_ = false;  // false: the bytes held no whole record
};

std::string EncodeVorRecord(const VorRecord& vor);
// Fewer than 22 bytes give the empty record: blank identifier, zero position,
// no DME, valid_ false.
VorRecord DecodeVorRecord(std::string_view bytes);

}  // namespace vx::library
