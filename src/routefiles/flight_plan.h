#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "route/route.h"

namespace routefiles {

// What a reader of a route file gives back: the one route of route/.
struct PlanRead {
  bool ok = false;
  route::Route plan;
  // What the points came from, for messages: "plan", or for GPX "route",
  // "track", "waypoints".
  std::string source = "plan";
  // When not ok: what is wrong, and the line it is on (0: no one line).
  std::string error;
  int line = 0;
  // When not ok for holding more points than asked for: how many.
  size_t too_many = 0;
};

inline PlanRead PlanRefused(std::string error, int line) {
  PlanRead read;
  read.error = std::move(error);
  read.line = line;
  return read;
}

}  // namespace routefiles
