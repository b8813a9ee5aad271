#include "worksheet/library/airway_files.h"

#include <algorithm>
#include <cmath>

#include "library/library_files.h"

namespace worksheet {

namespace {

namespace lib = common::library;

constexpr float kLowestLibraryPosition = 1;  // degrees; below it a VOR has no position

std::string WholeFile(pc::Dos& dos, const std::string& path) {
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return "";
  return file->Read(static_cast<size_t>(file->Size()));
}

}  // namespace

airway_network::AirwayFiles ReadAirwayFiles(pc::Dos& dos, const common::WorksheetState& ws) {
  namespace files = vx::library;
  airway_network::AirwayFiles read;
  read.victor_index = WholeFile(dos, ws.DataPath + std::string(files::kVictorIndexFileName));
  read.victor_data = WholeFile(dos, ws.DataPath + std::string(files::kVictorDataFileName));
  read.jet_index = WholeFile(dos, ws.DataPath + std::string(files::kJetIndexFileName));
  read.jet_data = WholeFile(dos, ws.DataPath + std::string(files::kJetDataFileName));
  return read;
}

airway_network::AirwayNetwork LibraryAirways(pc::Dos& dos, const common::WorksheetState& ws) {
  int vors = std::min(lib::kVorCount, static_cast<int>(ws.LibraryCount[1]));
  auto in_library = [&ws, vors](int n) {
    if (n < 1 || n > vors) return false;
    const common::WorksheetState::Position& pos = ws.VorPos[static_cast<size_t>(n)];
    return std::fabs(pos[0]) >= kLowestLibraryPosition &&
           std::fabs(pos[1]) >= kLowestLibraryPosition;
  };
  return airway_network::AirwayNetwork(ReadAirwayFiles(dos, ws), in_library);
}

}  // namespace worksheet
