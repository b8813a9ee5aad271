#pragma once
// Record of the airway index files "vxvarl.dat" and "vxjarl.dat": record n
// holds where VOR n's data starts in the matching data file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr std::size_t kIndexRecordSize = 4;
// A single holds every whole number up to 2^24 exactly.
inline constexpr std::uint32_t kIndexPositionMax = 16777216;

// position: byte position counted from 1. nullopt when it is 0 or too large
// to be held exactly.
std::optional<std::string> EncodeIndexRecord(std::uint32_t position);

// The stored single as it is; fewer than 4 bytes, NaN or infinity give 0.
float DecodeIndexRecord(std::string_view bytes);

}  // namespace vx::library
