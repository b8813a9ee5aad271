// Route files the worksheet imports, one target a format (VX_FUZZ_FILE names
// a file of it): the GPX reader with its count of the points taken before
// the document is built; and every format's route, which must write and
// read back whole.
#include <cstdint>
#include <string_view>

#include "gpx/gpx.h"
#include "routefiles/route_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  routefiles::RouteFileFormat format = routefiles::FormatOfName(VX_FUZZ_FILE).value();
  if (format == routefiles::RouteFileFormat::kGpx) {
    gpx::ReadResult read = gpx::ReadRoute(text);
    // The count never refuses a file the reader takes whole.
    if (read.ok && gpx::ReadRoute(text, read.points.size()).too_many != 0) __builtin_trap();
    gpx::ReadRoute(text, 99);
  }
  routefiles::PlanRead read = routefiles::ReadPlan(format, text);
  if (!read.ok) return 0;
  routefiles::PlanRead again =
      routefiles::ReadPlan(format, routefiles::WritePlan(format, read.plan));
  if (!again.ok || again.plan.points.size() != read.plan.points.size()) __builtin_trap();
  return 0;
}
