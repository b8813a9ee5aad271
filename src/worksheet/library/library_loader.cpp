#include "worksheet/library/library_loader.h"

#include "common/library_lookup.h"
#include "common/text.h"
#include "library/intersection_record.h"
#include "library/library_files.h"
#include "library/record_slice.h"
#include "library/region_file.h"
#include "library/vor_name_record.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"

namespace worksheet {

namespace {

namespace lib = common::library;

// The whole of a record file, at most capacity records of it.
bool ReadRecords(pc::Machine& machine, std::string_view path, size_t record_size, int capacity,
                 std::string& bytes) {
  int error = 0;
  std::optional<pc::DosFile> file = machine.dos().Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return false;
  uint64_t wanted = std::min<uint64_t>(file->Size(), record_size * static_cast<uint64_t>(capacity));
  bytes = file->Read(static_cast<size_t>(wanted));
  return true;
}

// A worksheet file: in the current directory, else on the data disk.
bool ReadOwnRecords(pc::Machine& machine, const common::WorksheetState& ws, std::string_view name,
                    size_t record_size, int capacity, std::string& bytes) {
  return ReadRecords(machine, name, record_size, capacity, bytes) ||
         ReadRecords(machine, ws.DataPath + std::string(name), record_size, capacity, bytes);
}

int WholeRecords(std::string_view bytes, size_t record_size, int capacity) {
  return std::min(capacity, static_cast<int>(vx::library::RecordCount(bytes, record_size)));
}

int LoadVors(pc::Machine& machine, common::WorksheetState& ws, LibraryDetailsTable& details,
             LoadSummary& summary) {
  std::string bytes, names;
  if (!ReadRecords(machine, common::kVorFile, vx::library::kVorRecordSize, lib::kVorCount, bytes))
    summary.Missing(std::string(common::kVorFile), {std::string(common::kVorFile)});
  bool have_names = ReadOwnRecords(machine, ws, kVorNameFile, vx::library::kVorNameRecordSize,
                                   lib::kVorCount, names);
  if (!have_names)
    summary.Missing(std::string(kVorNameFile),
                    {std::string(kVorNameFile), ws.DataPath + std::string(kVorNameFile)});
  int count = WholeRecords(bytes, vx::library::kVorRecordSize, lib::kVorCount);
  for (int n = 1; n <= lib::kVorCount; ++n) {
    vx::library::VorRecord vor;
    if (n <= count)
      vor = vx::library::DecodeVorRecord(
          vx::library::RecordSlice(bytes, vx::library::kVorRecordSize, n));
    ws.VorIdent[n] = n <= count ? vor.ident_ : "";
    ws.VorPos[n] = {vor.latitude_, vor.longitude_};
    LibraryDetails& d = details.At(n);
    if (n > count) continue;
    d.ident = common::Trimmed(vor.ident_);
    d.frequency = common::Trimmed(vor.frequency_);
    if (have_names) {
      vx::library::VorNameRecord more = vx::library::DecodeVorNameRecord(
          vx::library::RecordSlice(names, vx::library::kVorNameRecordSize, n));
      d.name = common::Trimmed(more.name_);
      d.city = common::Trimmed(more.city_);
      d.state = common::Trimmed(more.state_);
    }
  }
  return count;
}

// The waypoint and user waypoint files share one layout.
int LoadWaypoints(pc::Machine& machine, const std::string& path, int capacity, int first_number,
                  std::string* names, common::WorksheetState::Position* positions,
                  LibraryDetailsTable& details, LoadSummary& summary) {
  std::string bytes;
  if (!ReadRecords(machine, path, vx::library::kWaypointRecordSize, capacity, bytes))
    summary.Missing(path, {path});
  int count = WholeRecords(bytes, vx::library::kWaypointRecordSize, capacity);
  for (int i = 1; i <= capacity; ++i) {
    vx::library::WaypointRecord wpt;
    if (i <= count)
      wpt = vx::library::DecodeWaypointRecord(
          vx::library::RecordSlice(bytes, vx::library::kWaypointRecordSize, i));
    names[i] = i <= count ? wpt.name_ : "";
    positions[i] = {wpt.latitude_, wpt.longitude_};
    if (i > count) continue;
    LibraryDetails& d = details.At(first_number + i - 1);
    d.ident = common::Trimmed(wpt.ident_);
    d.full_ident = common::Trimmed(wpt.full_ident_);
    d.frequency = common::Trimmed(wpt.frequency_);
    d.name = common::Trimmed(wpt.long_name_);
    d.city = common::Trimmed(wpt.city_);
    d.state = common::Trimmed(wpt.state_);
  }
  return count;
}

int LoadIntersections(pc::Machine& machine, common::WorksheetState& ws, LoadSummary& summary) {
  std::string bytes;
  if (!ReadOwnRecords(machine, ws, kIntersectionFile, vx::library::kIntersectionRecordSize,
                      lib::kIntersectionCount, bytes))
    summary.Missing(std::string(kIntersectionFile),
                    {std::string(kIntersectionFile), ws.DataPath + std::string(kIntersectionFile)});
  int count = WholeRecords(bytes, vx::library::kIntersectionRecordSize, lib::kIntersectionCount);
  for (int n = 1; n <= lib::kIntersectionCount; ++n) {
    vx::library::IntersectionRecord rec;
    if (n <= count)
      rec = vx::library::DecodeIntersectionRecord(
          vx::library::RecordSlice(bytes, vx::library::kIntersectionRecordSize, n));
    ws.IntersectionName[n] = n <= count ? rec.name_ : "";
    ws.IntersectionPos[n] = {rec.latitude_, rec.longitude_};
  }
  return count;
}

// The airway files are read where a leg's airway is wanted; here they are
// only looked for, so that a missing one is named with the others.
void LookForAirwayFiles(pc::Machine& machine, const common::WorksheetState& ws,
                        LoadSummary& summary) {
  for (std::string_view name : {vx::library::kVictorIndexFileName, vx::library::kVictorDataFileName,
                                vx::library::kJetIndexFileName, vx::library::kJetDataFileName}) {
    std::string path = ws.DataPath + std::string(name);
    if (!machine.dos().FileExists(path)) summary.Missing(path, {path});
  }
}

// The regions beside the library on the data disk, where vxnav wrote them:
// a library without the file (or the 2013 data's blank one) knows none.
void LoadRegions(pc::Machine& machine, const common::WorksheetState& ws,
                 LibraryDetailsTable& details) {
  std::string bytes;
  if (!ReadRecords(machine, ws.DataPath + std::string(vx::library::kRegionFileName),
                   vx::library::kRegionRecordSize, vx::library::kRegionRecords, bytes))
    return;
  for (int r = 1; r <= vx::library::kRegionRecords; ++r) {
    std::string region = vx::library::RegionOfRecord(bytes, r);
    if (region.empty()) continue;
    int n = r < vx::library::kFirstIntersectionRegionRecord
                ? r
                : lib::kIntersectionBase + r - vx::library::kFirstIntersectionRegionRecord + 1;
    details.SetRegion(n, region);
  }
}

}  // namespace

LoadSummary LoadLibrary(pc::Machine& machine, common::WorksheetState& ws,
                        LibraryDetailsTable& details) {
  LoadSummary summary;
  details.Clear();
  summary.vors = LoadVors(machine, ws, details, summary);
  summary.waypoints =
      LoadWaypoints(machine, common::WaypointFilePath(ws), lib::kWaypointCount, lib::kFirstWaypoint,
                    ws.WptName.data(), ws.WptPos.data(), details, summary);
  summary.user_waypoints = LoadWaypoints(
      machine, common::UserWaypointFilePath(ws), lib::kUserWaypointCount, lib::kFirstUserWaypoint,
      ws.UserWptName.data(), ws.UserWptPos.data(), details, summary);
  summary.intersections = LoadIntersections(machine, ws, summary);
  LookForAirwayFiles(machine, ws, summary);
  LoadRegions(machine, ws, details);
  ws.LibraryCount[1] = static_cast<float>(summary.vors);
  ws.LibraryCount[2] = static_cast<float>(summary.waypoints);
  ws.LibraryCount[3] = static_cast<float>(summary.user_waypoints);
  return summary;
}

std::string MissingFilesText(const pc::Dos& dos, const LoadSummary& summary) {
  std::string out;
  for (size_t i = 0; i < summary.missing.size(); ++i) {
    std::string places, unmapped;
    for (const std::string& path : summary.looked_for[i]) {
      places += places.empty() ? "looked for " : " and ";
      if (path.size() < 2 || path[1] != ':') {
        // Without a planning folder the current folder is the pilot's own.
        places +=
            dos.WorkingFolder() == "." ? "in the working folder" : "in " + dos.WorkingFolder();
        continue;
      }
      std::string folder = dos.DriveFolder(path[0]);
      places += "as " + path + (folder.empty() ? "" : " in " + folder);
      if (folder.empty()) unmapped = "; drive " + path.substr(0, 2) + " is mapped to no folder";
    }
    out += (out.empty() ? "" : ", ") + summary.missing[i] + " (" + places + unmapped + ")";
  }
  return out;
}

std::string SummaryText(const LoadSummary& summary, size_t width) {
  auto counts = [&](const char* head, const char* waypoints, const char* intersections) {
    return head + std::to_string(summary.vors) + " VORs, " + std::to_string(summary.waypoints) +
           waypoints + std::to_string(summary.user_waypoints) + " user, " +
           std::to_string(summary.intersections) + intersections;
  };
  std::string text = counts("Library: ", " waypoints, ", " intersections");
  if (summary.missing.empty()) return text;
  auto with_missing = [&](std::string head, size_t shown) {
    head += "; missing:";
    for (size_t i = 0; i < shown; ++i) head += " " + summary.missing[i];
    if (shown < summary.missing.size())
      head += " +" + std::to_string(summary.missing.size() - shown) + " more";
    return head;
  };
  text = with_missing(text, summary.missing.size());
  if (text.size() <= width) return text;
  // Shorter words, then as many of the files as fit.
  std::string head = counts("", " wpts, ", " ints");
  for (size_t shown = summary.missing.size();; --shown) {
    text = with_missing(head, shown);
    if (text.size() <= width || shown == 0) return text.substr(0, width);
  }
}

}  // namespace worksheet
