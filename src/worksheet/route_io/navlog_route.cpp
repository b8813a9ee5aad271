#include "worksheet/route_io/navlog_route.h"

#include "common/basic_format.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/rows/worksheet_own.h"

namespace worksheet {

namespace {

constexpr char kSectionTag[] = "NAVL";

}  // namespace

navlog::NavlogSettings NavlogSettingsOf(const common::WorksheetState& ws) {
  return navlog::DecodeNavlogSettings(OwnSection(ws.WorksheetOwn, kSectionTag));
}

void StoreNavlogSettings(common::WorksheetState& ws, const navlog::NavlogSettings& settings) {
  PutOwnSection(ws.WorksheetOwn, kSectionTag, navlog::EncodeNavlogSettings(settings));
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
                          const RouteRows& rows, const airway_network::AirwayNetwork& airways) {
  pc::DosDate today = machine.dos().Today();
  return navlog::BuildNavLog(NavlogPoints(rows), NavlogSettingsOf(ws), airways,
                             navlog::MagneticModel::Wmm2025(),
                             navlog::FlightDate{today.year, today.month, today.day});
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const RouteRows& rows) {
  return RowsNavLog(machine, ws, rows,
                    airway_network::AirwayNetwork(ReadAirwayFiles(machine.dos(), ws)));
}

std::string NavlogRouteProblem(const RouteRows& rows) {
  return rows.Count() < 2 ? "The navigation log needs two rows or more" : "";
}

}  // namespace worksheet
