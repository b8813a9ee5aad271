#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace common {

// Library numbers: 1..1500 VORs, 1501..4500 waypoints, 4501..5000 user
// waypoints; 6001..9999 in a returned route stand for airway intersections.
namespace library {
constexpr int kVorCount = 1500;
constexpr int kWaypointCount = 3000;
constexpr int kUserWaypointCount = 500;
constexpr int kIntersectionCount = 3999;
constexpr int kFirstWaypoint = kVorCount + 1;                                   // 1501
constexpr int kFirstUserWaypoint = kVorCount + kWaypointCount + 1;              // 4501
constexpr int kLastUserWaypoint = kFirstUserWaypoint + kUserWaypointCount - 1;  // 5000
constexpr int kIntersectionBase = 6000;
}  // namespace library

// Indexes of WsParam with a meaning of their own.
namespace param {
constexpr int kLoranSetPosition = 4;
constexpr int kSelectionMode = 5;  // 0 automatic, 1 interactive
constexpr int kDepartureRow = 9;
constexpr int kDestinationRow = 10;
constexpr int kUserFileFixedPath = 13;
constexpr int kDisplayAdapter = 15;
constexpr int kRequest = 20;
constexpr int kDepartureLat = 30;
constexpr int kDepartureLon = 31;
constexpr int kDestinationLat = 32;
constexpr int kDestinationLon = 33;
constexpr int kNoOverlay = 35;
constexpr int kPrinterType = 40;
constexpr int kRouteCount = 100;
constexpr int kFirstRoutePoint = 101;
}  // namespace param

// Values of WsParam(20).
namespace request {
constexpr float kRecallLoranSet = 80;
constexpr float kAltQ = 99;
}  // namespace request

// The block the worksheet and both modules share. Arrays keep the index
// ranges the programs use (element 0 unused where they count from 1), so
// code reads VorIdent[n] for VOR n.
struct WorksheetState {
  static constexpr int kParamCount = 204;  // 0..203
  static constexpr int kRouteRows = 100;   // 1..100
  static constexpr int kRouteColumns = 8;  // 1..8
  using Position = std::array<float, 2>;   // latitude, longitude

  std::array<std::string, library::kVorCount + 1> VorIdent;
  std::array<std::string, library::kWaypointCount + 1> WptName;
  std::array<std::string, library::kUserWaypointCount + 1> UserWptName;
  std::array<std::string, library::kIntersectionCount + 1> IntersectionName;
  std::array<float, kParamCount> WsParam{};
  std::array<float, kRouteRows + 1> RouteNavaid{};
  std::array<std::array<std::string, kRouteColumns + 1>, kRouteRows + 1> RouteText;
  std::string DataPath;
  float ColorText = 7;
  float ColorValue = 15;
  float ColorBarText = 0;
  float ColorBarBack = 7;
  float ColorBack = 0;
  float ColorBorder = 0;
  float MonitorKind = 0;
  std::array<std::string, 5> SelectOption;
  float VorSpacing = 0;
  std::array<float, 4> LibraryCount{};  // 1 VORs, 2 waypoints, 3 user waypoints
  int16_t RouteCount = 0;
  std::array<Position, library::kVorCount + 1> VorPos{};
  std::array<Position, library::kWaypointCount + 1> WptPos{};
  std::array<Position, library::kUserWaypointCount + 1> UserWptPos{};
  std::array<Position, library::kIntersectionCount + 1> IntersectionPos{};
  std::string OwnerName;
  std::string WorksheetMark;

  // The worksheet's own data, carried through every module unchanged.
  std::vector<uint8_t> WorksheetOwn;
};

}  // namespace common
