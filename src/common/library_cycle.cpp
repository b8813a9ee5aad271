#include "common/library_cycle.h"

#include "common/library_lookup.h"
#include "library/data_cycle.h"
#include "library/library_files.h"

namespace common {

namespace {

// Larger than any library file: a file that claims more is not one.
constexpr uint64_t kLargestFile = 1 << 24;

std::optional<std::string> ReadWhole(pc::Machine& machine, const std::string& path) {
  int error = 0;
  std::optional<pc::DosFile> file = machine.dos().Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file || file->Size() > kLargestFile) return std::nullopt;
  return file->Read(static_cast<size_t>(file->Size()));
}

}  // namespace

LibraryCycle CheckLibraryCycle(pc::Machine& machine, const WorksheetState& ws) {
  LibraryCycle result;
  std::optional<std::string> text =
      ReadWhole(machine, ws.DataPath + std::string(vx::library::kDataCycleFileName));
  if (!text) return result;
  result.has_file = true;
  std::optional<vx::library::DataCycle> cycle = vx::library::DecodeDataCycle(*text);
  if (!cycle) {
    result.whole = false;
    return result;
  }
  result.cycle = cycle->cycle_;
  for (const vx::library::CycleFileSum& sum : cycle->files_) {
    if (sum.name_ == vx::library::kUserWaypointFileName) continue;
    std::string path = sum.name_ == kVorFile ? std::string(kVorFile) : ws.DataPath + sum.name_;
    std::optional<std::string> bytes = ReadWhole(machine, path);
    if (!bytes || bytes->size() != sum.size_ || vx::library::Crc32(*bytes) != sum.crc_) {
      result.whole = false;
      break;
    }
  }
  return result;
}

std::string CycleText(pc::Machine& machine, const LibraryCycle& cycle) {
  pc::DosDate today = machine.dos().Today();
  return vx::library::CycleText(cycle.cycle,
                                vx::library::DayNumber(today.year, today.month, today.day));
}

std::string MixedLibraryMessage(const WorksheetState& ws) {
  std::string drive = ws.DataPath;
  if (drive.empty() || drive.back() == ':') drive += "\\";
  return "the library in " + drive + " is incomplete or mixed: run vxnav again";
}

}  // namespace common
