#include "routefiles/route_file_format.h"

#include <cctype>

#include "routefiles/fms_file.h"
#include "routefiles/fpl_file.h"
#include "routefiles/gpx_file.h"
#include "routefiles/pln_file.h"

namespace routefiles {

namespace {

struct Known {
  RouteFileFormat format;
  const char* extension;
  const char* name;
};
constexpr Known kKnown[] = {{RouteFileFormat::kGpx, ".gpx", "GPX"},
                            {RouteFileFormat::kFms, ".fms", "X-Plane"},
                            {RouteFileFormat::kFpl, ".fpl", "Garmin"},
                            {RouteFileFormat::kPln, ".pln", "flight simulator"}};

}  // namespace

std::optional<RouteFileFormat> FormatOfName(std::string_view name) {
  size_t dot = name.find_last_of('.');
  size_t folder_end = name.find_last_of("/\\:");
  // A name without an extension stays a GPX file, as before there were more.
  if (dot == std::string_view::npos || (folder_end != std::string_view::npos && folder_end > dot))
    return RouteFileFormat::kGpx;
  std::string extension;
  for (char c : name.substr(dot))
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Known& k : kKnown)
    if (extension == k.extension) return k.format;
  return std::nullopt;
}

std::string UnknownFormatMessage(std::string_view name) {
  std::string known;
  for (const Known& k : kKnown) known += std::string(known.empty() ? "" : " ") + k.extension;
  return std::string(name) + ": not a route file this program knows (" + known + ")";
}

std::string FormatName(RouteFileFormat format) {
  for (const Known& k : kKnown)
    if (k.format == format) return k.name;
  return "";
}

std::string WritePlan(RouteFileFormat format, const route::Route& plan) {
  switch (format) {
    case RouteFileFormat::kFms:
      return WriteFms(plan);
    case RouteFileFormat::kFpl:
      return WriteFpl(plan);
    case RouteFileFormat::kPln:
      return WritePln(plan);
    case RouteFileFormat::kGpx:
      return WriteGpx(plan);
  }
  return "";
}

PlanRead ReadPlan(RouteFileFormat format, std::string_view text, size_t most_points) {
  PlanRead read;
  switch (format) {
    case RouteFileFormat::kGpx:
      // GPX counts its points before it reads them: a huge file costs nothing.
      return ReadGpx(text, most_points);
    case RouteFileFormat::kFms:
      read = ReadFms(text);
      break;
    case RouteFileFormat::kFpl:
      read = ReadFpl(text);
      break;
    case RouteFileFormat::kPln:
      read = ReadPln(text);
      break;
  }
  if (read.ok && read.plan.points.size() > most_points) {
    read.ok = false;
    read.too_many = read.plan.points.size();
    read.plan = {};
  }
  return read;
}

}  // namespace routefiles
