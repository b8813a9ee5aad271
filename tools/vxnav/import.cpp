#include "import.h"

#include <algorithm>

#include "airway_network.h"
#include "fit_intersections.h"
#include "fit_vors.h"
#include "fit_waypoints.h"
#include "library/data_cycle.h"
#include "library/library_files.h"
#include "numbering.h"
#include "read_inputs.h"
#include "region.h"
#include "write_library.h"

namespace vx::nav {
namespace {

int Size(const auto& items) { return static_cast<int>(items.size()); }

void CountWaypoints(const std::vector<WaypointPick>& picks, ImportReport& report) {
  report.waypoints_ = Size(picks);
  for (const auto& pick : picks) {
    switch (pick.kind_) {
      case PickKind::kAirport:
        ++report.waypoint_airports_;
        break;
      case PickKind::kNdb:
        ++report.waypoint_ndbs_;
        break;
      case PickKind::kVor:
        ++report.waypoint_vors_;
        break;
      case PickKind::kFix:
        ++report.waypoint_others_;
        break;
    }
  }
}

library::DataCycle CycleOf(const ReadStats& read) {
  library::DataCycle cycle;
  cycle.cycle_ = DataCycleOf(read);
  for (const auto& file : read.files_) {
    cycle.sources_.push_back({file.kind_, file.version_, file.cycle_, file.relative_});
  }
  return cycle;
}

}  // namespace

bool RunImport(const Options& options, std::ostream& progress, ImportReport& report,
               std::string& error, ProgressLine* line) {
  SourceData data;
  const auto kept = [&] {
    error += "\nnothing written: the library in " + options.output_.string() + " is as it was";
    return false;
  };
  Workers workers;
  if (!ReadInputs(options.inputs_, progress, data, report.read_, error, workers, line))
    return kept();

  report.region_ = options.box_.Describe();
  progress << "vxnav: selecting " << report.region_ << "\n";
  const Region region = SelectRegion(data, options.box_);
  report.vors_in_region_ = Size(region.vors_);
  report.ndbs_in_region_ = Size(region.ndbs_);
  report.airports_in_region_ = Size(region.airports_);
  report.closed_airports_ = region.closed_airports_;
  report.fixes_in_region_ = Size(region.fixes_);

  progress << "vxnav: resolving " << region.segments_.size() << " airway segments\n";
  const AirwayNetwork network = BuildAirwayNetwork(data, region);
  report.airway_segments_ = network.segments_;
  report.unresolved_segments_ = network.unresolved_segments_;
  report.unresolved_names_ = network.unresolved_names_;
  report.one_way_segments_ = data.one_way_segments_;

  progress << "vxnav: fitting the library and following the airways\n";
  const VorSelection vors =
      FitVors(data, region, network, WritableNumbersUpTo(library::kVorCapacity));
  report.vors_kept_ = Size(vors.library_);
  report.vors_with_dme_ =
      static_cast<int>(std::count_if(vors.library_.begin(), vors.library_.end(), [&](int vor) {
        return data.vors_[static_cast<std::size_t>(vor)].has_dme_;
      }));

  const LinkSet links = LinkAirways(network, vors.in_library_, library::kMaxLinksPerVor);
  report.victor_ = links.victor_stats_;
  report.jet_ = links.jet_stats_;

  const IntersectionSelection intersections =
      FitIntersections(region, network, links, WritableNumbersUpTo(library::kIntersectionCapacity));
  report.intersections_ = Size(intersections.chosen_);
  report.fixes_on_links_ = intersections.on_links_;

  const WaypointQuotas quotas{library::kWaypointCapacity, options.max_airports_, options.max_ndbs_};
  const auto waypoints =
      FitWaypoints(data, region, network, vors.overflow_, intersections.left_over_, quotas);
  CountWaypoints(waypoints, report);
  report.vors_as_waypoints_ = report.waypoint_vors_;

  const Numbering numbering =
      NumberLibrary(data.vors_.size(), data.fixes_.size(), vors, links, intersections);
  report.vor_numbers_ = Size(numbering.vor_slots_);
  report.vor_blank_numbers_ = static_cast<int>(
      std::count(numbering.vor_slots_.begin(), numbering.vor_slots_.end(), kBlankSlot));
  report.intersection_numbers_ = Size(numbering.intersection_slots_);

  progress << "vxnav: encoding the files\n";
  auto files = LibraryFiles(data, numbering, waypoints);
  if (!AirwayFiles(links, numbering, files, report.written_, error)) return kept();

  progress << "vxnav: writing " << files.size() << " files and " << library::kDataCycleFileName
           << " to " << options.output_.string() << "\n";
  return WriteLibrarySet(options.output_, files, CycleOf(report.read_), error);
}

}  // namespace vx::nav
