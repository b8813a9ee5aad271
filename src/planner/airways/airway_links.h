#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace planner {

// The airway links of the VOR loaded last, rows 1..20 (row 0 unused); every
// load overwrites them. Pair numbers reach 62499, so the columns are wider
// than 16 bits.
struct AirwayLinks {
  static constexpr int kRows = 20;
  std::array<int32_t, kRows + 1> LinkVor{};              // 0 = empty row
  std::array<int32_t, kRows + 1> LinkAirway{};           // Victor airway or Jet route number
  std::array<int32_t, kRows + 1> LinkMea{};              // feet, Victor loads only
  std::array<std::string, kRows + 1> LinkIntersections;  // pair numbers, Victor loads only
};

// The airway files on the data disk, put behind DataPath as they stand.
namespace airway_file {
inline constexpr const char* kVictorIndex = "vxvarl.dat";
inline constexpr const char* kVictorData = "vxva.dat";
inline constexpr const char* kJetIndex = "vxjarl.dat";
inline constexpr const char* kJetData = "vxja.dat";
}  // namespace airway_file

// Values of AirwayKind.
namespace airway_kind {
inline constexpr int kVictor = 0;
inline constexpr int kJet = 1;
}  // namespace airway_kind

}  // namespace planner
