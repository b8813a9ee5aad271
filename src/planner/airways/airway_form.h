#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace planner {

// What the airway route entry form collects and the airway search reads.
// A visit starts with empty fields; AirwayKind and AddedVorCount outlive it.
struct AirwayForm {
  static constexpr int kMostListedVors = 97;
  // Continue may add the start, midpoint and last VOR to a full list.
  static constexpr int kListStorage = kMostListedVors + 4;

  int AirwayKind = 0;  // 0 Victor airways, 1 Jet routes
  // Library numbers of VORs, 0 = empty.
  float StartVor = 0;
  float MidpointVor = 0;
  float LastVor = 0;
  float PreferredAirway = 0;  // airway or Jet route number, 0 = none
  int StartVorEntered = 0;    // 1 after S in this visit
  std::string IntersectionsOption = "YES";
  // Indexes into the candidate table of its VORs, entries 1..FormVorCount.
  std::array<int16_t, kListStorage> FormVorList{};
  int FormVorCount = 0;
  // Candidates Continue appended; the selection list takes them off again.
  int AddedVorCount = 0;
};

}  // namespace planner
