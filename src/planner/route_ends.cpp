#include "common/basic_format.h"
#include "planner/planner_run.h"

namespace planner {

namespace {

// The worksheet row a WsParam element names, if it is a row at all.
std::optional<int> RouteRow(const common::WorksheetState& ws, int param) {
  long row = common::RoundHalfEven(ws.WsParam[static_cast<size_t>(param)]);
  if (row < 1 || row > common::WorksheetState::kRouteRows) return std::nullopt;
  return static_cast<int>(row);
}

RouteEnd EndOfRoute(const common::WorksheetState& ws, int row_param, int lat_param, int lon_param) {
  RouteEnd end;
  end.lat = ws.WsParam[static_cast<size_t>(lat_param)];
  end.lon = ws.WsParam[static_cast<size_t>(lon_param)];
  // A row number outside the worksheet names no library entry and no name.
  if (std::optional<int> row = RouteRow(ws, row_param)) {
    end.navaid = ws.RouteNavaid[static_cast<size_t>(*row)];
    end.name = ws.RouteText[static_cast<size_t>(*row)][1];
  }
  return end;
}

}  // namespace

RouteEnd PlannerRun::Departure() const {
  return EndOfRoute(ws_, common::param::kDepartureRow, common::param::kDepartureLat,
                    common::param::kDepartureLon);
}

RouteEnd PlannerRun::Destination() const {
  return EndOfRoute(ws_, common::param::kDestinationRow, common::param::kDestinationLat,
                    common::param::kDestinationLon);
}

}  // namespace planner
