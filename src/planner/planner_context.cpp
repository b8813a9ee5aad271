#include "planner/planner_context.h"

#include "common/basic_format.h"
#include "common/chain.h"
#include "planner/selection_layout.h"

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

PlannerContext::PlannerContext(pc::Machine& machine, common::WorksheetState& ws)
    : machine_(machine), ws_(ws), screen_(machine, ws), file_search_(machine) {}

RouteEnd PlannerContext::Departure() const {
  return EndOfRoute(ws_, common::param::kDepartureRow, common::param::kDepartureLat,
                    common::param::kDepartureLon);
}

RouteEnd PlannerContext::Destination() const {
  return EndOfRoute(ws_, common::param::kDestinationRow, common::param::kDestinationLat,
                    common::param::kDestinationLon);
}

bool PlannerContext::ShowsSelectionScreens() const {
  return !(ws_.WsParam[common::param::kSelectionMode] < 1);
}

void PlannerContext::ReturnToWorksheet(std::optional<float> code) {
  if (code) ws_.WsParam[common::param::kRequest] = *code;
  if (pilot_switches_) ws_.SelectOption = *pilot_switches_;
  throw common::ChainRequest{"vxrt"};
}

void PlannerContext::HandBackRoute() {
  ws_.WsParam[common::param::kRouteCount] = static_cast<float>(plan_.PlanCount);
  for (int i = 1; i <= plan_.PlanCount; ++i)
    ws_.WsParam[static_cast<size_t>(common::param::kRouteCount + i)] =
        plan_.PlanNavaid[static_cast<size_t>(i)];
  ReturnToWorksheet();
}

void PlannerContext::SwitchKindsOffForThisRun() {
  if (!pilot_switches_) pilot_switches_ = ws_.SelectOption;
  for (std::string& option : ws_.SelectOption) option = kNo;
}

void PlannerContext::ChangeSwitches(const std::function<void(Switches&)>& change) {
  change(ws_.SelectOption);
  if (pilot_switches_) change(*pilot_switches_);
}

}  // namespace planner
