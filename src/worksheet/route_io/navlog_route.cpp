#include "worksheet/route_io/navlog_route.h"

#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/route_of_rows.h"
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

navlog::NavLog RouteNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                           const route::Route& route) {
  pc::DosDate today = machine.dos().Today();
  return navlog::BuildNavLog(route, NavlogSettingsOf(ws), navlog::MagneticModel::Wmm2025(),
                             navlog::FlightDate{today.year, today.month, today.day});
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows,
                          const airway_network::AirwayNetwork& airways) {
  return RouteNavLog(machine, ws, RouteOfRows(ws, details, rows, airways));
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows) {
  return RowsNavLog(machine, ws, details, rows, LibraryAirways(machine.dos(), ws));
}

std::string NavlogRouteProblem(const RouteRows& rows) {
  return rows.Count() < 2 ? "The navigation log needs two rows or more" : "";
}

}  // namespace worksheet
