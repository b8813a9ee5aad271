#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace planner {

// The corridor candidates, indexes 1..CandCount (storage 0..303).
struct CandidateTable {
  static constexpr int kStorage = 304;
  static constexpr int kLimit = 298;
  std::array<float, kStorage> CandLat{};
  std::array<float, kStorage> CandLon{};
  std::array<int16_t, kStorage> CandDist{};
  std::array<int16_t, kStorage> CandNavaid{};
  std::array<std::string, kStorage> CandIdent;
  int CandCount = 0;
};

// The planned route, indexes 1..PlanCount (storage 0..103); point 1 is the
// departure.
struct PlannedRoute {
  static constexpr int kStorage = 104;
  std::array<float, kStorage> PlanLat{};
  std::array<float, kStorage> PlanLon{};
  std::array<float, kStorage> PlanNavaid{};
  std::array<std::string, kStorage> PlanIdent;
  int PlanCount = 0;
};

// A pass's accepted candidates and their scores (storage 0..103), reused by
// the airway planner.
struct AcceptedList {
  static constexpr int kStorage = 104;
  std::array<int16_t, kStorage> index{};
  std::array<int16_t, kStorage> score{};
  int count = 0;
};

// The selection's working values, nautical miles: the spacing band around
// VorSpacing, the window of distances from the departure in which the next
// waypoint must lie, and how far its upper edge is widened.
struct SelectionWindow {
  float SpacingLow = 0;
  float SpacingHigh = 0;
  float WindowLow = 0;
  float WindowHigh = 0;
  float WidenFactor = 1;
  float DirectDist = 0;
};

}  // namespace planner
