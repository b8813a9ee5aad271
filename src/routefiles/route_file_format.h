#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "routefiles/flight_plan.h"

namespace routefiles {

// No file of one route of 99 points comes near this size, whatever it
// carries beside the route: a larger one is refused before it is read, so
// that a huge file costs no memory.
inline constexpr uint64_t kLargestRouteFile = 16 * 1024 * 1024;

// The route files the worksheet writes and reads, told by their extension.
enum class RouteFileFormat { kGpx, kFms, kFpl, kPln };

// By the extension of a host or DOS name, letters without case; a name
// without one is GPX; nullopt for any other extension.
std::optional<RouteFileFormat> FormatOfName(std::string_view name);
// For messages: "NAME: not a route file this program knows (.gpx .fms .fpl
// .pln)", short enough for the message row.
std::string UnknownFormatMessage(std::string_view name);
// "GPX", "X-Plane", "Garmin", "flight simulator".
std::string FormatName(RouteFileFormat format);

// The route as a file of the format, and the route of a file: a file of
// more than most_points points is refused (too_many says how many).
std::string WritePlan(RouteFileFormat format, const route::Route& plan);
PlanRead ReadPlan(RouteFileFormat format, std::string_view text, size_t most_points = SIZE_MAX);

}  // namespace routefiles
