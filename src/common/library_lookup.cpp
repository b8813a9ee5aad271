#include "common/library_lookup.h"

#include "common/basic_format.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"

namespace common {

namespace {

constexpr size_t kIdentOffset = 24;  // bytes 25..27
constexpr int kFixedPathSwitch = 1;
const std::string kBlankIdent(vx::library::kWaypointIdentWidth, ' ');

enum class Range { kNone, kVor, kWaypoint, kUser };

// The range of n and its index within it, when an entry is in use there.
Range RangeOf(const WorksheetState& ws, int n, int& index) {
  auto in_use = [&](int i, int count_slot) {
    return i <= static_cast<int>(RoundHalfEven(ws.LibraryCount[count_slot]));
  };
  if (n >= 1 && n < library::kFirstWaypoint) {
    index = n;
    return in_use(index, 1) ? Range::kVor : Range::kNone;
  }
  if (n >= library::kFirstWaypoint && n < library::kFirstUserWaypoint) {
    index = n - library::kVorCount;
    return in_use(index, 2) ? Range::kWaypoint : Range::kNone;
  }
  if (n >= library::kFirstUserWaypoint && n <= library::kLastUserWaypoint) {
    index = n - (library::kFirstUserWaypoint - 1);
    return in_use(index, 3) ? Range::kUser : Range::kNone;
  }
  return Range::kNone;
}

}  // namespace

std::string WaypointFilePath(const WorksheetState& ws) {
  return ws.DataPath + std::string(kWaypointFile);
}

std::string UserWaypointFilePath(const WorksheetState& ws) {
  bool fixed = RoundHalfEven(ws.WsParam[param::kUserFileFixedPath]) == kFixedPathSwitch;
  return std::string(fixed ? kFixedUserWaypointFile : kUserWaypointFile);
}

std::string LibraryIdent(const WorksheetState& ws, int n) {
  int i = 0;
  switch (RangeOf(ws, n, i)) {
    case Range::kVor:
      return ws.VorIdent[static_cast<size_t>(i)];
    case Range::kWaypoint:
      return ws.WptName[static_cast<size_t>(i)];
    case Range::kUser:
      return ws.UserWptName[static_cast<size_t>(i)];
    case Range::kNone:
      break;
  }
  return "";
}

WorksheetState::Position LibraryPosition(const WorksheetState& ws, int n) {
  int i = 0;
  switch (RangeOf(ws, n, i)) {
    case Range::kVor:
      return ws.VorPos[static_cast<size_t>(i)];
    case Range::kWaypoint:
      return ws.WptPos[static_cast<size_t>(i)];
    case Range::kUser:
      return ws.UserWptPos[static_cast<size_t>(i)];
    case Range::kNone:
      break;
  }
  return {0, 0};
}

std::string ReadLibraryRecord(pc::Machine& machine, std::string_view path, size_t record_size,
                              long r) {
  if (r < 1 || record_size == 0) return "";
  int error = 0;
  std::optional<pc::DosFile> file = machine.dos().Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return "";
  file->Seek(static_cast<uint64_t>(r - 1) * record_size);
  std::string record = file->Read(record_size);
  return record.size() == record_size ? record : "";
}

bool VorHasDme(pc::Machine& machine, int n) {
  if (n < 1 || n > library::kVorCount) return false;
  std::string record = ReadLibraryRecord(machine, kVorFile, vx::library::kVorRecordSize, n);
  return vx::library::DecodeVorRecord(record).has_dme_;
}

std::string WaypointIdent3(pc::Machine& machine, const WorksheetState& ws, int n) {
  std::string path;
  long record = 0;
  if (n >= library::kFirstWaypoint && n < library::kFirstUserWaypoint) {
    path = WaypointFilePath(ws);
    record = n - library::kVorCount;
  } else if (n >= library::kFirstUserWaypoint && n <= library::kLastUserWaypoint) {
    path = UserWaypointFilePath(ws);
    record = n - (library::kFirstUserWaypoint - 1);
  } else {
    return kBlankIdent;
  }
  std::string bytes = ReadLibraryRecord(machine, path, vx::library::kWaypointRecordSize, record);
  if (bytes.empty()) return kBlankIdent;
  return bytes.substr(kIdentOffset, vx::library::kWaypointIdentWidth);
}

}  // namespace common
