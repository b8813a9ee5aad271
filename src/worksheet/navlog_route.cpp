#include "worksheet/navlog_route.h"

#include "common/basic_format.h"
#include "worksheet/worksheet_own.h"

namespace worksheet {

namespace {

constexpr char kSectionTag[] = "NAVL";

std::string WholeFile(pc::Machine& machine, const std::string& path) {
  int error = 0;
  std::optional<pc::DosFile> file = machine.dos().Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return "";
  return file->Read(static_cast<size_t>(file->Size()));
}

}  // namespace

navlog::NavlogSettings NavlogSettingsOf(const common::WorksheetState& ws) {
  return navlog::DecodeNavlogSettings(OwnSection(ws.WorksheetOwn, kSectionTag));
}

void StoreNavlogSettings(common::WorksheetState& ws, const navlog::NavlogSettings& settings) {
  PutOwnSection(ws.WorksheetOwn, kSectionTag, navlog::EncodeNavlogSettings(settings));
}

navlog::AirwayFiles ReadAirwayFiles(pc::Machine& machine, const common::WorksheetState& ws) {
  navlog::AirwayFiles files;
  files.victor_index = WholeFile(machine, ws.DataPath + "vxvarl.dat");
  files.victor_data = WholeFile(machine, ws.DataPath + "vxva.dat");
  files.jet_index = WholeFile(machine, ws.DataPath + "vxjarl.dat");
  files.jet_data = WholeFile(machine, ws.DataPath + "vxja.dat");
  return files;
}

std::vector<navlog::RoutePoint> NavlogPoints(const RouteRows& rows) {
  std::vector<navlog::RoutePoint> points;
  for (int r = 1; r <= rows.Count(); ++r) {
    RowContent row = rows.Row(r);
    common::WorksheetState::Position pos = rows.Position(r);
    points.push_back({Trimmed(row.text[column::kName]), pos[0], pos[1],
                      static_cast<int>(common::RoundHalfEven(row.navaid))});
  }
  return points;
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const RouteRows& rows, const navlog::AirwayNetwork& airways) {
  pc::DosDate today = machine.dos().Today();
  return navlog::BuildNavLog(NavlogPoints(rows), NavlogSettingsOf(ws), airways,
                             navlog::MagneticModel::Wmm2025(),
                             navlog::FlightDate{today.year, today.month, today.day});
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const RouteRows& rows) {
  return RowsNavLog(machine, ws, rows, navlog::AirwayNetwork(ReadAirwayFiles(machine, ws)));
}

std::string NavlogRouteProblem(const RouteRows& rows) {
  return rows.Count() < 2 ? "The navigation log needs two rows or more" : "";
}

}  // namespace worksheet
