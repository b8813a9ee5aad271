#pragma once
// Library numbers for the VORs and intersection numbers for the fixes.
//
// The airway files carry these numbers as pair numbers, which cannot hold a
// number with a byte of 32 (32, 282, 532, ... and 8000..8249). Such a VOR
// number is given to a VOR without any airway link, since nothing needs to
// name it; when none is left the record stays blank. Such an intersection
// number is never given out; its record stays blank.

#include <vector>

#include "airway_links.h"
#include "fit_intersections.h"
#include "fit_vors.h"

namespace vx::nav {

inline constexpr int kBlankSlot = -1;

struct Numbering {
  std::vector<int> vor_slots_;            // [number - 1] -> source index or kBlankSlot
  std::vector<int> vor_number_;           // source index -> library number, 0 none
  std::vector<int> intersection_slots_;   // [number - 1] -> source fix index or kBlankSlot
  std::vector<int> intersection_number_;  // source fix index -> number, 0 none
};

// Numbers 1..limit that the airway files can carry.
int WritableNumbersUpTo(int limit);

// VORs in identifier order, intersections in name order.
Numbering NumberLibrary(std::size_t vor_count, std::size_t fix_count, const VorSelection& vors,
                        const LinkSet& links, const IntersectionSelection& intersections);

}  // namespace vx::nav
