#include "write_library.h"

#include "library/library_files.h"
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
  return {
      {std::string(library::kVorFileName), vors},
      {std::string(library::kVorNameFileName), vor_names},
      {std::string(library::kWaypointFileName), waypoint_bytes},
      // The pilot's own points: none come with the data.
      {std::string(library::kUserWaypointFileName), {}},
      {std::string(library::kIntersectionFileName), intersections},
      {std::string(library::kDisk3MarkerFileName), std::string(kDisk3MarkerText)},
  };
}

}  // namespace vx::nav
