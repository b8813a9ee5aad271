#include "loran/route_set_gpx.h"

#include <cstdio>

#include "common/route_gpx.h"
#include "gpx/gpx.h"
#include "loran/export_order.h"

namespace loran {

namespace {
constexpr char kCreator[] = "vxazl";
}  // namespace

bool TakenIntoGpx(int entry) { return entry > 0 && entry <= common::WorksheetState::kRouteRows; }

std::string RouteSetGpxText(const common::WorksheetState& ws, const RouteTableType& routes) {
  ExportOrderTable order;
  BuildExportOrder(ws, order);
  const int count = ExportedPointCount(ws);
  std::vector<gpx::Route> out;
  for (int r = 1; r <= kRoutes; ++r) {
    gpx::Route route{"LORAN route " + std::to_string(r), r, {}};
    for (int p = 1; p <= kPositions; ++p) {
      int entry = routes[static_cast<size_t>(r)][static_cast<size_t>(p)];
      if (!TakenIntoGpx(entry)) continue;
      gpx::Point point = common::RowGpxPoint(ws, entry);
      char number[8];
      std::snprintf(number, sizeof number, "%02d", LoranNumber(order, count, entry));
      point.comment = point.name;
      point.name = number;
      route.points.push_back(std::move(point));
    }
    out.push_back(std::move(route));
  }
  return gpx::WriteRoutes(out, kCreator);
}

}  // namespace loran
