#pragma once
// Record of the worksheet's intersection file "vxirnd.dat": record n is
// airway intersection number n as the Victor airway file names it.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kIntersectionRecordSize = 16;
inline constexpr std::size_t kIntersectionNameWidth = 5;

struct IntersectionRecord {
  std::string name_ = std::string(kIntersectionNameWidth, ' ');
  float latitude_ = 0.0F;   // degrees, north positive
  float longitude_ = 0.0F;  // degrees, west positive
  bool valid_ = false;
};

std::string EncodeIntersectionRecord(const IntersectionRecord& intersection);
// Fewer than 16 bytes give a blank name, zero position and valid_ false.
IntersectionRecord DecodeIntersectionRecord(std::string_view bytes);

}  // namespace vx::library
