#include "report.h"

#include "library/library_files.h"

namespace vx::nav {
namespace {

void PrintLinks(std::ostream& out, const char* kind, int written, const LinkStats& stats) {
  out << "  " << kind << " links:      " << written << " written, " << stats.cut_
      << " cut at " << library::kMaxLinksPerVor << " a VOR (" << stats.vors_cut_ << " VORs), "
      << stats.unwritable_ << " left out (number not writable), " << stats.to_outside_
      << " walks ended at a VOR outside the library\n";
}

}  // namespace

void PrintReport(const ImportReport& report, std::ostream& out) {
  const auto& r = report;
  out << "vxnav report for " << r.region_ << "\n";
  out << "  VORs:              " << r.vors_in_region_ << " in the region, " << r.vors_kept_
      << " kept (" << r.vors_with_dme_ << " with DME), " << r.vors_as_waypoints_
      << " as \"/V\" waypoints, " << r.vors_in_region_ - r.vors_kept_ - r.vors_as_waypoints_
      << " dropped\n";
  out << "  VOR file:          " << r.vor_numbers_ << " records (" << r.vor_blank_numbers_
      << " blank)\n";
  out << "  airports:          " << r.airports_in_region_ << " open in the region ("
      << r.closed_airports_ << " closed left out), " << r.waypoint_airports_ << " kept, "
      << r.airports_in_region_ - r.waypoint_airports_ << " dropped\n";
  out << "  NDBs:              " << r.ndbs_in_region_ << " in the region, " << r.waypoint_ndbs_
      << " kept, " << r.ndbs_in_region_ - r.waypoint_ndbs_ << " dropped\n";
  out << "  fixes:             " << r.fixes_in_region_ << " in the region, " << r.fixes_on_links_
      << " on the Victor links, " << r.intersections_ << " numbered as intersections ("
      << r.intersection_numbers_ << " records), " << r.waypoint_others_ << " as \"/O\" waypoints\n";
  out << "  waypoint file:     " << r.waypoints_ << " records: " << r.waypoint_airports_
      << " airports, " << r.waypoint_ndbs_ << " \"/N\", " << r.waypoint_vors_ << " \"/V\", "
      << r.waypoint_others_ << " \"/O\"\n";
  out << "  airway segments:   " << r.airway_segments_ << " Victor or Jet in the region, "
      << r.unresolved_segments_ << " left out (fixes not found";
  for (std::size_t i = 0; i < r.unresolved_names_.size(); ++i) {
    out << (i == 0 ? ": " : ", ") << r.unresolved_names_[i];
  }
  if (!r.unresolved_names_.empty()) out << " ...";
  out << ")\n";
  PrintLinks(out, "Victor", r.written_.victor_lines_, r.victor_);
  PrintLinks(out, "Jet   ", r.written_.jet_entries_, r.jet_);
  out << "  Victor MEAs raised to a writable value: " << r.victor_.mea_raised_ << "\n";
  out << "  intersections passed but not numbered (capacity): " << r.written_.unnumbered_fixes_
      << "\n";
  const int unreadable = r.read_.unreadable_nav_rows_ + r.read_.unreadable_fix_rows_ +
                         r.read_.unreadable_airway_rows_ + r.read_.unreadable_airport_rows_;
  out << "  unreadable input rows: " << unreadable << " (nav " << r.read_.unreadable_nav_rows_
      << ", fix " << r.read_.unreadable_fix_rows_ << ", awy " << r.read_.unreadable_airway_rows_
      << ", apt " << r.read_.unreadable_airport_rows_ << ")\n";
}

}  // namespace vx::nav
