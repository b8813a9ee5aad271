#include "worksheet/route_io/navlog_route.h"

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "common/text.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/route_of_rows.h"
#include "worksheet/route_io/winds_aloft.h"
#include "worksheet/rows/worksheet_own.h"

namespace worksheet {

namespace {

constexpr char kSectionTag[] = "NAVL";

// Without details, the points as the settings know them: name and position.
std::vector<navlog::RoutePoint> Points(const common::WorksheetState& ws,
                                       const LibraryDetailsTable* details) {
  std::vector<navlog::RoutePoint> points;
  for (int r = 1; r <= ws.RouteCount && r <= common::WorksheetState::kRouteRows; ++r) {
    common::WorksheetState::Position pos = common::RowPosition(ws, r);
    int n = static_cast<int>(common::RoundHalfEven(ws.RouteNavaid[static_cast<size_t>(r)]));
    navlog::RoutePoint p;
    p.name =
        common::PrintableText(common::Trimmed(ws.RouteText[static_cast<size_t>(r)][column::kName]));
    p.latitude = pos[0];
    p.longitude = -pos[1];  // the library keeps west positive
    if (details) p.ident = common::PrintableText(PointIdentifier(ws, *details, n));
    points.push_back(std::move(p));
  }
  return points;
}

}  // namespace

navlog::NavlogSettings NavlogSettingsOf(const common::WorksheetState& ws) {
  return navlog::DecodeNavlogSettings(OwnSection(ws.WorksheetOwn, kSectionTag),
                                      Points(ws, nullptr));
}

void StoreNavlogSettings(common::WorksheetState& ws, const navlog::NavlogSettings& settings) {
  PutOwnSection(ws.WorksheetOwn, kSectionTag, navlog::EncodeNavlogSettings(settings));
}

std::vector<navlog::RoutePoint> NavlogPoints(const common::WorksheetState& ws,
                                             const LibraryDetailsTable& details) {
  return Points(ws, &details);
}

std::string DropStaleLegSettings(common::WorksheetState& ws, const LibraryDetailsTable& details) {
  navlog::NavlogSettings settings = NavlogSettingsOf(ws);
  std::vector<navlog::RoutePoint> points = NavlogPoints(ws, details);
  std::vector<navlog::LegSetting> stale = navlog::StaleLegSettings(settings, points);
  navlog::NavlogSettings kept = navlog::WithoutStaleLegSettings(settings, points);
  if (kept != settings) StoreNavlogSettings(ws, kept);
  return navlog::DroppedLegsNote(stale);
}

navlog::NavLog RouteNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                           const LibraryDetailsTable& details, const route::Route& route) {
  pc::DosDate today = machine.dos().Today();
  std::optional<navlog::LogForecast> forecast = LogForecastOf(ws, details);
  return navlog::BuildNavLog(route, NavlogSettingsOf(ws), navlog::MagneticModel::Wmm2025(),
                             navlog::FlightDate{today.year, today.month, today.day},
                             forecast ? &*forecast : nullptr);
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows,
                          const airway_network::AirwayNetwork& airways) {
  return RouteNavLog(machine, ws, details, RouteOfRows(ws, details, rows, airways));
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details, const RouteRows& rows) {
  return RowsNavLog(machine, ws, details, rows, LibraryAirways(machine.dos(), ws));
}

std::string NavlogRouteProblem(const RouteRows& rows) {
  return rows.Count() < 2 ? "The navigation log needs two rows or more" : "";
}

}  // namespace worksheet
