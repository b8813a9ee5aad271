#pragma once
// Command line of vxnav.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "geo.h"

namespace vx::nav {

// Room the waypoint file gives airports and NDBs before the other kinds
// (3000 in all), so that every kind of point is represented.
inline constexpr int kDefaultMaxAirports = 2000;
inline constexpr int kDefaultMaxNdbs = 700;

struct Options {
  // Read in order; a later input adds what the earlier ones lack.
  std::vector<std::filesystem::path> inputs_;
  std::filesystem::path output_;
  GeoBox box_;
  std::string region_name_;  // "us" or "box"
  int max_airports_ = kDefaultMaxAirports;
  int max_ndbs_ = kDefaultMaxNdbs;
  bool help_ = false;
};

struct ParsedOptions {
  std::optional<Options> options_;  // set on success
  std::string error_;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace vx::nav
