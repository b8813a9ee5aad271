#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "airway_network/airway_name.h"

namespace airway_network {

// The four airway files as bytes, each read whole by the caller; a file that
// cannot be read is empty.
struct AirwayFiles {
  std::string victor_index, victor_data;  // "vxvarl.dat", "vxva.dat"
  std::string jet_index, jet_data;        // "vxjarl.dat", "vxja.dat"
};

// The airway a leg follows as the navigation log names it: "V23" with the
// MEA of its segment in feet, or "J5" (no MEA: 0).
struct AirwayOfLeg {
  std::string name;
  int mea_ft = 0;
  bool operator==(const AirwayOfLeg&) const = default;
};

// The Victor airways and Jet routes of the airway files. Each link of a
// VOR's block is a chain of points from the VOR, through the intersections
// the block lists for it (as 6001..9999, the numbers a route holds them by),
// to the neighbour; a Jet link has no intersections. Points are library
// numbers. A leg lies on a link when both its ends are points of the chain.
//
// Files that are missing or cut short give fewer links (none at worst),
// never an error: a leg off the airways simply has none.
class AirwayNetwork {
 public:
  // Whether a VOR number is a point of the library; links from or to any
  // other are left out.
  using VorFilter = std::function<bool(int vor)>;

  AirwayNetwork() = default;
  // Without a filter every VOR number 1..1500 counts.
  explicit AirwayNetwork(const AirwayFiles& files, const VorFilter& in_library = {});

  // The points after from, up to and including to, along the airway in the
  // direction its files list (fewest points first); nullopt when the
  // airway does not lead from one to the other.
  std::optional<std::vector<int>> Follow(const Airway& airway, int from, int to) const;
  // Whether the files gave any airway of the kind.
  bool HasAirways(AirwayKind kind) const;
  // The chains of points of every link of the kind, each from its VOR to
  // its neighbour: what a chart draws of the airways.
  std::vector<std::vector<int>> Chains(AirwayKind kind) const;
  // Whether the airway passes the point.
  bool Passes(const Airway& airway, int point) const;
  // A link a leg lies on, either way: its airway, its MEA (0 on a Jet
  // route), and whether the leg goes from one point of it straight to the
  // next in the direction the files list.
  struct LinkOfLeg {
    Airway airway;
    int mea_ft = 0;
    bool straight = false;
  };
  // In the order of the files, Victor links first; none when from is to.
  std::vector<LinkOfLeg> LinksOfLeg(int from, int to) const;
  // The airways of the links the leg goes straight along: Victor first, by
  // number.
  std::vector<Airway> AirwaysOfLeg(int from, int to) const;

 private:
  struct Link {
    Airway airway;
    int mea_ft = 0;
    std::vector<int> chain;
  };

  void AddLink(Link link);

  std::vector<Link> links_;  // Victor links first, by VOR, as the blocks list them
  std::map<int, std::vector<size_t>> through_;  // point -> the links whose chain holds it
};

// The airway of the leg between two route points (VORs 1..1500, airway
// intersections 6001..9999), for the navigation log: of the links it lies
// on, either way, a Victor airway before a Jet route, the lowest number.
// nullopt for a leg off the airways, or from or to any other kind of point.
std::optional<AirwayOfLeg> LegAirway(const AirwayNetwork& network, int from, int to);

}  // namespace airway_network
