#pragma once
// One run of vxnav: read, select the region, fit the capacities, link the
// airways, number, write.

#include <ostream>
#include <string>
#include <vector>

#include "airway_links.h"
#include "options.h"
#include "read_sources.h"
#include "write_airways.h"

namespace vx::nav {

struct ImportReport {
  std::string region_;
  ReadStats read_;

  int vors_in_region_ = 0;
  int vors_kept_ = 0;
  int vors_with_dme_ = 0;
  int vors_as_waypoints_ = 0;  // did not fit the VOR file, written as "/V"
  int vor_numbers_ = 0;        // LibraryCount(1): records in the VOR file
  int vor_blank_numbers_ = 0;

  int ndbs_in_region_ = 0;
  int airports_in_region_ = 0;  // open, with a position
  int closed_airports_ = 0;
  int fixes_in_region_ = 0;

  int waypoints_ = 0;
  int waypoint_airports_ = 0;
  int waypoint_ndbs_ = 0;
  int waypoint_vors_ = 0;
  int waypoint_others_ = 0;

  int intersections_ = 0;         // numbered fixes
  int intersection_numbers_ = 0;  // records in the intersection file
  int fixes_on_links_ = 0;        // fixes passed by the Victor links

  int airway_segments_ = 0;
  int unresolved_segments_ = 0;
  std::vector<std::string> unresolved_names_;
  int one_way_segments_ = 0;  // Victor or Jet, written as two-way links
  LinkStats victor_;
  LinkStats jet_;
  AirwayWriteStats written_;
};

// progress takes the stages, one line each; line, when given, the file
// being read and how far.
bool RunImport(const Options& options, std::ostream& progress, ImportReport& report,
               std::string& error, ProgressLine* line = nullptr);

}  // namespace vx::nav
