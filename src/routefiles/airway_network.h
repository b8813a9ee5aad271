#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/dos.h"

namespace routefiles {

enum class AirwayKind { kVictor, kJet };

struct Airway {
  AirwayKind kind = AirwayKind::kVictor;
  int number = 0;  // 23 for V23
  bool operator==(const Airway&) const = default;
  auto operator<=>(const Airway&) const = default;
};

// "V23", "J45".
std::string AirwayName(const Airway& airway);
// V23, J45 (letters without case); nullopt for any other word ("DCT").
std::optional<Airway> ParseAirwayName(std::string_view word);

// The airways of the Victor and Jet files behind DataPath as the route
// follows them: each link of a VOR's block a chain from the VOR, through the
// intersections the block lists for it (as 6001..9999, the numbers the
// planner inserts them by), to the neighbour. Points are library numbers.
class AirwayNetwork {
 public:
  // Reads both pairs of files whole; a missing or short file gives no links
  // of that kind.
  AirwayNetwork(pc::Dos& dos, const common::WorksheetState& ws);

  // The points after from, up to and including to, along the airway in the
  // direction its files list (fewest points first); nullopt when the
  // airway does not lead from one to the other.
  std::optional<std::vector<int>> Follow(const Airway& airway, int from, int to) const;
  // Whether the files gave any airway of the kind.
  bool HasAirways(AirwayKind kind) const;
  // Whether the airway passes the point.
  bool Passes(const Airway& airway, int point) const;
  // The airways with a leg from one point straight to the next, Victor
  // first, by number.
  std::vector<Airway> AirwaysOfLeg(int from, int to) const;

 private:
  void AddLink(const Airway& airway, const std::vector<int>& chain);

  // airway -> point -> the points one leg on.
  std::map<Airway, std::map<int, std::vector<int>>> next_;
};

}  // namespace routefiles
