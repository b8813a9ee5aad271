#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace gpx {

// How many points each place a route can come from holds, counted without
// building the document: a file of a million points is refused for its
// count at the cost of one pass over its bytes.
struct PointCounts {
  size_t route = 0;      // rtept of the first rte
  size_t track = 0;      // trkpt of every segment of the first trk
  size_t waypoints = 0;  // wpt of the gpx element
  bool has_route = false;
  bool has_track = false;
};

// nullopt when the text is no GPX document this simple reading can follow
// (not XML, another outermost element, cut short): the full parse then
// says what is wrong.
std::optional<PointCounts> CountPoints(std::string_view text);

}  // namespace gpx
