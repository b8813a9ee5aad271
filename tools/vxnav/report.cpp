#include "report.h"

#include "library/library_files.h"

namespace vx::nav {
namespace {

void PrintLinks(std::ostream& out, const char* kind, int written, const LinkStats& stats) {
  out << "  " << kind << " links:      " << written << " written, " << stats.cut_ << " cut at "
      << library::kMaxLinksPerVor << " a VOR (" << stats.vors_cut_ << " VORs), "
      << stats.unwritable_ << " left out (number not writable), " << stats.to_outside_
      << " walks ended at a VOR outside the library\n";
}

}  // namespace

void PrintReport(const ImportReport& report, std::ostream& out) {
  const auto& r = report;
  out << "vxnav report for " << r.region_ << "\n";
  for (const auto& input : r.read_.inputs_) out << "  input: " << input << "\n";
  for (const auto& file : r.read_.files_) {
    // CSV files (NASR, OurAirports) have no format version: 0.
    out << "  " << file.kind_ << " file:          " << file.relative_ << ", "
        << (file.version_ == 0 ? std::string("CSV") : "version " + std::to_string(file.version_))
        << ", data cycle " << (file.cycle_.empty() ? "not given" : file.cycle_) << "\n";
  }
  const std::string cycle = DataCycleOf(r.read_);
  out << "  data cycle:        " << (cycle.empty() ? "unknown" : cycle) << "\n";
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
  out << "  one-way segments written as two-way links: " << r.one_way_segments_ << "\n";
  out << "  airway segments with an end naming no point: " << r.read_.segments_without_ends_;
  for (std::size_t i = 0; i < r.read_.missing_ends_.size(); ++i) {
    out << (i == 0 ? " (" : ", ") << r.read_.missing_ends_[i];
  }
  if (!r.read_.missing_ends_.empty()) out << " ...)";
  out << "\n";
  long unreadable = 0;
  std::string each;
  for (const auto& file : r.read_.files_) {
    unreadable += file.rows_.unreadable_;
    each += (each.empty() ? "" : ", ") + file.kind_ + " " + std::to_string(file.rows_.unreadable_);
  }
  out << "  unreadable input rows: " << unreadable << " (" << each << ")\n";
}

}  // namespace vx::nav
