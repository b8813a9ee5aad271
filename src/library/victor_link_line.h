#pragma once
// One link line of the Victor airway data file "vxva.dat" (without its CR LF):
// neighbour VOR, airway number, minimum enroute altitude, then the
// intersections passed on the way, each a pair number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::library {

// A link line has at least this many characters; shorter lines end a block.
inline constexpr std::size_t kVictorLinkHeadSize = 6;
// Intersection numbers above this one are no intersection.
inline constexpr int kHighestIntersectionNumber = 3999;

struct VictorLink {
  int vor_ = 0;                     // library number of the neighbouring VOR
  int airway_ = 0;                  // 23 for V23
  int mea_ = 0;                     // minimum enroute altitude, feet
  std::vector<int> intersections_;  // in order of travel toward the neighbour
};

// nullopt when a number is not writable as a pair number.
std::optional<std::string> EncodeVictorLinkLine(const VictorLink& link);

// Reads the three head pairs and every whole pair after them, as stored
// (numbers above 3999 included). Missing head characters decode as 0.
VictorLink DecodeVictorLinkLine(std::string_view line);

// A line of at most two characters ends a VOR's block.
bool IsVictorBlockEnd(std::string_view line);

}  // namespace vx::library
