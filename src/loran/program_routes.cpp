#include "common/basic_format.h"
#include "loran/export_order.h"
#include "loran/loran_export.h"
#include "loran/receiver_commands.h"

namespace loran {

namespace {
constexpr int kProgressRow = 9;
constexpr int kProgressColumn = 25;
}  // namespace

std::string LoranExport::ProgramRoutes(int port, int& routes_sent, int& stopped_after) {
  routes_sent = 0;
  stopped_after = 0;
  const int count = ExportedPointCount(ws_);
  for (int r = 1; r <= kRoutes; ++r) {
    const auto& route = state_.RouteTable[static_cast<size_t>(r)];
    RoutePlaces places;
    bool used = false;
    for (int p = 1; p <= kPositions; ++p) {
      int entry = route[static_cast<size_t>(p)];
      if (entry <= 0) continue;
      used = true;
      // A point that is not exported still takes its place, as 00.
      places.filled[static_cast<size_t>(p)] = true;
      places.number[static_cast<size_t>(p)] = LoranNumber(state_.ExportOrder, count, entry);
    }
    if (!used) continue;
    message_box_.Write(kProgressRow, kProgressColumn,
                       "Programming LORAN route number: " + common::PrintedNumber(r));
    if (std::string error = link_.SendCommand(port, RouteCommand(r, places)); !error.empty())
      return error;
    ++routes_sent;
    if (StopWanted()) {
      stopped_after = r;
      return "";
    }
  }
  return "";
}

}  // namespace loran
