#pragma once
// Links between library VORs along the imported airways: from each VOR, every
// airway is followed through the fixes and NDBs on it until the next VOR.

#include <map>
#include <optional>
#include <vector>

#include "airway_network.h"

namespace vx::nav {

struct VictorPath {
  int to_ = 0;      // source index of the neighbouring VOR
  int airway_ = 0;  // 23 for V23
  int mea_feet_ = 0;
  std::vector<int> fixes_;  // source fix indexes passed, in order of travel
};

struct JetPath {
  int to_ = 0;
  int route_ = 0;  // 45 for J45
};

struct LinkStats {
  int found_ = 0;       // writable links found, before the cut
  int cut_ = 0;         // links left out above the per-VOR limit
  int vors_cut_ = 0;    // VORs that lost links to the limit
  int unwritable_ = 0;  // links left out: airway number not writable in the files
  int to_outside_ = 0;  // walks that ended at a VOR not in the library
  int mea_raised_ = 0;  // Victor MEAs raised to the next writable value
};

struct LinkSet {
  std::map<int, std::vector<VictorPath>> victor_;  // by source index of the VOR
  std::map<int, std::vector<JetPath>> jet_;
  LinkStats victor_stats_;
  LinkStats jet_stats_;
};

// in_library: by VOR source index. max_links: per VOR and kind. When a VOR
// has more, one link to each distinct neighbour is kept first (lowest airway
// number first), then the others by airway number, until the limit.
LinkSet LinkAirways(const AirwayNetwork& network, const std::vector<bool>& in_library,
                    int max_links);

// The MEA written for a base flight level: feet, raised to the next hundred
// the airway file can hold (8000..8200 ft cannot be written; they become
// 8300, never lower). nullopt when no writable value is left.
std::optional<int> MeaFeet(int base_level);

// Links to or from this VOR exist.
std::vector<bool> LinkedVors(const LinkSet& links, std::size_t vor_count);

}  // namespace vx::nav
