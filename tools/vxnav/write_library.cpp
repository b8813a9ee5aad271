#include "write_library.h"

#include "library/library_files.h"
#include "library/region_file.h"
#include "library_records.h"

namespace vx::nav {
namespace {

constexpr std::string_view kDisk3MarkerText =
    "Flight planner data disk #3: the airway files are in this folder.\r\n"
    "This is a marker file, not a program.\r\n";

}  // namespace

std::vector<OutputFile> LibraryFiles(const SourceData& data, const Numbering& numbering,
                                     const std::vector<WaypointPick>& waypoints) {
  std::string vors;
  std::string vor_names;
  for (int vor : numbering.vor_slots_) {
    if (vor == kBlankSlot) {
      vors += library::EncodeVorRecord({});
      vor_names += library::EncodeVorNameRecord({});
      continue;
    }
    const auto& source = data.vors_[static_cast<std::size_t>(vor)];
    vors += library::EncodeVorRecord(VorRecordOf(source));
    vor_names += library::EncodeVorNameRecord(VorNameRecordOf(source));
  }
  std::string waypoint_bytes;
  for (const auto& pick : waypoints) {
    waypoint_bytes += library::EncodeWaypointRecord(WaypointRecordOf(data, pick));
  }
  std::string intersections;
  for (int fix : numbering.intersection_slots_) {
    intersections += library::EncodeIntersectionRecord(
        fix == kBlankSlot ? library::IntersectionRecord{}
                          : IntersectionRecordOf(data.fixes_[static_cast<std::size_t>(fix)]));
  }
  // One record a library number and an intersection, at fixed places.
  std::vector<std::string> regions(library::kRegionRecords);
  for (std::size_t i = 0; i < numbering.vor_slots_.size(); ++i) {
    int vor = numbering.vor_slots_[i];
    if (vor != kBlankSlot) regions[i] = data.vors_[static_cast<std::size_t>(vor)].region_;
  }
  for (std::size_t i = 0; i < waypoints.size(); ++i)
    regions[library::kFirstWaypointNumber - 1 + i] = RegionOf(data, waypoints[i]);
  for (std::size_t i = 0; i < numbering.intersection_slots_.size(); ++i) {
    int fix = numbering.intersection_slots_[i];
    if (fix != kBlankSlot)
      regions[library::kFirstIntersectionRegionRecord - 1 + i] =
          data.fixes_[static_cast<std::size_t>(fix)].region_;
  }
  std::string region_bytes;
  for (const std::string& region : regions) region_bytes += library::EncodeRegionRecord(region);
  return {
      {std::string(library::kVorFileName), vors},
      {std::string(library::kVorNameFileName), vor_names},
      {std::string(library::kWaypointFileName), waypoint_bytes},
      // The pilot's own points: none come with the data.
      {std::string(library::kUserWaypointFileName), {}},
      {std::string(library::kIntersectionFileName), intersections},
      {std::string(library::kRegionFileName), region_bytes},
      {std::string(library::kDisk3MarkerFileName), std::string(kDisk3MarkerText)},
  };
}

}  // namespace vx::nav
