#include "worksheet/chain/module_chain.h"

namespace worksheet {

namespace {
namespace param = common::param;
constexpr float kAutomatic = 0;
constexpr float kInteractive = 1;
constexpr float kSelection = 0;
constexpr float kOpenChart = 1;
}  // namespace

std::string PlannerRouteProblem(const RouteRows& rows) {
  if (rows.Count() < 2) return "The route needs a departure and a destination";
  if (rows.Destination() <= rows.Departure())
    return "The destination must come after the departure";
  return "";
}

std::string AutomaticPlanProblem(const common::WorksheetState& ws) {
  for (const std::string& option : ws.SelectOption)
    if (option != "NO " && option != "NO") return "";
  return "all waypoint kinds are off: O Options";
}

std::string PrepareChain(common::WorksheetState& ws, RouteRows& rows, ModuleRequest request) {
  rows.Normalise();
  int dep = rows.Departure(), dest = rows.Destination();
  common::WorksheetState::Position from =
      dep ? rows.Position(dep) : common::WorksheetState::Position{};
  common::WorksheetState::Position to =
      dest ? rows.Position(dest) : common::WorksheetState::Position{};
  ws.WsParam[param::kDepartureRow] = static_cast<float>(dep);
  ws.WsParam[param::kDestinationRow] = static_cast<float>(dest);
  ws.WsParam[param::kDepartureLat] = from[0];
  ws.WsParam[param::kDepartureLon] = from[1];
  ws.WsParam[param::kDestinationLat] = to[0];
  ws.WsParam[param::kDestinationLon] = to[1];
  ws.WsParam[param::kRouteCount] = 0;
  ws.WorksheetMark = kWorksheetMark;
  switch (request) {
    case ModuleRequest::kAutomaticSelection:
      ws.WsParam[param::kSelectionMode] = kAutomatic;
      ws.WsParam[param::kRequest] = kSelection;
      return kPlannerProgram;
    case ModuleRequest::kInteractiveSelection:
      ws.WsParam[param::kSelectionMode] = kInteractive;
      ws.WsParam[param::kRequest] = kSelection;
      return kPlannerProgram;
    case ModuleRequest::kVictorChart:
      ws.WsParam[param::kSelectionMode] = kInteractive;
      ws.WsParam[param::kRequest] = kOpenChart;
      return kPlannerProgram;
    case ModuleRequest::kLoran:
      ws.WsParam[param::kRequest] = kSelection;
      return kLoranProgram;
    case ModuleRequest::kLoranRecall:
      ws.WsParam[param::kRequest] = common::request::kRecallLoranSet;
      return kLoranProgram;
  }
  return kPlannerProgram;
}

}  // namespace worksheet
