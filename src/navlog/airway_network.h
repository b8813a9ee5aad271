#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/jet_line.h"
#include "library/victor_link_line.h"

namespace navlog {

// The four airway files as bytes, read whole by the caller.
struct AirwayFiles {
  std::string victor_index, victor_data;  // "vxvarl.dat", "vxva.dat"
  std::string jet_index, jet_data;        // "vxjarl.dat", "vxja.dat"
};

// The airway a leg follows: "V23" with the MEA of its segment in feet, or
// "J5" (no MEA: 0).
struct AirwayOfLeg {
  std::string name;
  int mea_ft = 0;
  bool operator==(const AirwayOfLeg&) const = default;
};

// Every VOR's Victor and Jet links, for looking up the airway of a leg.
// Files that are missing or cut short give fewer links (none at worst),
// never an error: a leg off the airways simply has none.
class AirwayNetwork {
 public:
  AirwayNetwork() = default;
  explicit AirwayNetwork(const AirwayFiles& files);

  const std::vector<vx::library::VictorLink>& VictorLinks(int vor) const;
  const std::vector<vx::library::JetLink>& JetLinks(int vor) const;
  // The VORs whose Victor links pass an intersection (its number 1..3999).
  const std::vector<int>& VorsPassing(int intersection) const;

 private:
  std::map<int, std::vector<vx::library::VictorLink>> victor_;
  std::map<int, std::vector<vx::library::JetLink>> jet_;
  // For each intersection number, the VORs whose links pass it.
  std::map<int, std::vector<int>> passing_;
};

// The airway of the leg between two route points given by their library
// numbers as a route holds them (VORs 1..1500, airway intersections
// 6001..9999): a Victor airway when both ends lie on one of its segments
// (a VOR-to-VOR link, or a leg to, from or between the named intersections
// of a link), else a Jet route linking the two VORs. Where several fit, the
// lowest airway number. nullopt for a leg off the airways, or from or to any
// other kind of point.
std::optional<AirwayOfLeg> LegAirway(const AirwayNetwork& network, int from, int to);

}  // namespace navlog
