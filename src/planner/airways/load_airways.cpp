#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/basic_format.h"
#include "library/pair_number.h"
#include "planner/airways/airway_planner.h"

namespace planner {

// Every failure of the airway files (a file missing, an index record or a
// data position beyond the end, a Victor block cut off before its end line,
// a position below 1 in the Jet index) gives the caller an empty table: a
// cut-off block may lack the very links the search needs, so none of it is
// trusted. The search then meets a dead end and ends the way it always does.

namespace {

constexpr size_t kIndexRecordBytes = 4;
constexpr size_t kBlockEndLength = 2;  // a line this short ends a Victor block
constexpr size_t kLinkHeadLength = 6;  // neighbour, airway, MEA
constexpr int kJetEntryLength = 4;
constexpr size_t kShortestJetLine = 2;
constexpr float kLowestLibraryPosition = 1;  // degrees; below it a VOR has no position

// Characters start..start+1 (from 1) of a line, shorter at its end.
std::string_view Pair(std::string_view line, size_t start) {
  if (start > line.size()) return {};
  return line.substr(start - 1, 2);
}

// The data position a record of an index file holds: a little-endian single.
std::optional<float> ReadIndexPosition(pc::Dos& dos, const std::string& path, int record) {
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return std::nullopt;
  uint64_t offset = kIndexRecordBytes * static_cast<uint64_t>(record - 1);
  if (offset + kIndexRecordBytes > file->Size()) return std::nullopt;
  file->Seek(offset);
  std::string bytes = file->Read(kIndexRecordBytes);
  if (bytes.size() < kIndexRecordBytes) return std::nullopt;
  uint32_t bits = 0;
  for (size_t i = kIndexRecordBytes; i-- > 0;)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
  float position;
  std::memcpy(&position, &bits, sizeof position);
  if (!std::isfinite(position)) return std::nullopt;
  return position;
}

// Opens a data file at a byte position counted from 1; nullopt when the
// position lies outside the file.
std::optional<pc::DosFile> OpenAt(pc::Dos& dos, const std::string& path, float position) {
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return std::nullopt;
  auto size = static_cast<double>(file->Size());
  if (position < 1 || position > size) return std::nullopt;
  long whole = common::RoundHalfEven(position);
  if (whole < 1 || static_cast<double>(whole) > size) return std::nullopt;
  file->Seek(static_cast<uint64_t>(whole - 1));
  return file;
}

}  // namespace

bool AirwayPlanner::LoadAirways(float vor) {
  if (vor < 1 || vor > ws_.LibraryCount[1]) return false;
  int number = static_cast<int>(common::RoundHalfEven(vor));
  if (airway_form_.AirwayKind <= airway_kind::kVictor)
    LoadVictorLinks(number);
  else
    LoadJetLinks(number);
  return true;
}

void AirwayPlanner::LoadVictorLinks(int vor) {
  std::vector<std::string> kept;
  std::optional<float> start =
      ReadIndexPosition(machine_.dos(), ws_.DataPath + airway_file::kVictorIndex, vor);
  if (start) {
    float position = *start < 1 ? 1 : *start;
    std::optional<pc::DosFile> file =
        OpenAt(machine_.dos(), ws_.DataPath + airway_file::kVictorData, position);
    bool ended = false;
    std::string line;
    while (file && file->ReadLine(line)) {
      if (line.size() <= kBlockEndLength) {
        ended = true;
        break;
      }
      int32_t n = vx::library::DecodePairNumber(Pair(line, 1));
      if (n < 1 || n > common::library::kVorCount) continue;
      const common::WorksheetState::Position& pos = ws_.VorPos[static_cast<size_t>(n)];
      if (std::fabs(pos[0]) < kLowestLibraryPosition || std::fabs(pos[1]) < kLowestLibraryPosition)
        continue;
      // The table has 20 rows and no VOR has more links; any more are dropped.
      if (kept.size() < static_cast<size_t>(AirwayLinks::kRows)) kept.push_back(line);
    }
    if (!ended) kept.clear();
  }

  AirwayLinks& links = airway_links_;
  for (int i = 1; i <= AirwayLinks::kRows; ++i) {
    auto row = static_cast<size_t>(i);
    if (static_cast<size_t>(i) <= kept.size()) {
      const std::string& line = kept[row - 1];
      links.LinkVor[row] = vx::library::DecodePairNumber(Pair(line, 1));
      links.LinkAirway[row] = vx::library::DecodePairNumber(Pair(line, 3));
      links.LinkMea[row] = vx::library::DecodePairNumber(Pair(line, 5));
      links.LinkIntersections[row] =
          line.size() > kLinkHeadLength ? line.substr(kLinkHeadLength) : "";
    } else {
      links.LinkVor[row] = 0;
      links.LinkAirway[row] = 0;
      links.LinkMea[row] = 0;
      links.LinkIntersections[row].clear();
    }
  }
}

void AirwayPlanner::LoadJetLinks(int vor) {
  std::string line;
  bool read = false;
  std::optional<float> start =
      ReadIndexPosition(machine_.dos(), ws_.DataPath + airway_file::kJetIndex, vor);
  if (start && *start >= 1) {
    std::optional<pc::DosFile> file =
        OpenAt(machine_.dos(), ws_.DataPath + airway_file::kJetData, *start);
    read = file && file->ReadLine(line);
  }
  int count = 0;
  if (read && line.size() >= kShortestJetLine)
    count =
        static_cast<int>(common::RoundHalfEven(static_cast<double>(line.size()) / kJetEntryLength));
  if (count > AirwayLinks::kRows) count = AirwayLinks::kRows;

  AirwayLinks& links = airway_links_;
  for (int k = 1; k <= AirwayLinks::kRows; ++k) {
    auto row = static_cast<size_t>(k);
    auto entry = static_cast<size_t>(kJetEntryLength * k);
    // Minimum altitudes and intersections belong to Victor loads: left alone.
    links.LinkVor[row] = k <= count ? vx::library::DecodePairNumber(Pair(line, entry - 3)) : 0;
    links.LinkAirway[row] = k <= count ? vx::library::DecodePairNumber(Pair(line, entry - 1)) : 0;
  }
}

}  // namespace planner
