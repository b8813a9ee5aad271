#include "worksheet/route_io/navlog_route.h"

#include "common/basic_format.h"
#include "common/route_gpx.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/gpx_route.h"
#include "worksheet/rows/worksheet_own.h"

namespace worksheet {

namespace {

constexpr char kSectionTag[] = "NAVL";

std::string Frequency(const LibraryDetailsTable& details, int n) {
  return n >= 1 && n <= common::library::kLastUserWaypoint ? details.Get(n).frequency : "";
}

// Without details, the points as the settings know them: name and number.
std::vector<navlog::RoutePoint> Points(const common::WorksheetState& ws,
                                       const LibraryDetailsTable* details) {
  std::vector<navlog::RoutePoint> points;
  for (int r = 1; r <= ws.RouteCount && r <= common::WorksheetState::kRouteRows; ++r) {
    common::WorksheetState::Position pos = common::RowPosition(ws, r);
    int navaid = static_cast<int>(common::RoundHalfEven(ws.RouteNavaid[static_cast<size_t>(r)]));
    std::string name = Trimmed(ws.RouteText[static_cast<size_t>(r)][column::kName]);
    std::string ident = details ? PointIdentifier(ws, *details, navaid) : "";
    points.push_back({name, pos[0], pos[1], navaid, ident.empty() ? name : ident,
                      details ? Frequency(*details, navaid) : ""});
  }
  return points;
}

}  // namespace

std::vector<navlog::RoutePoint> NavlogPoints(const common::WorksheetState& ws,
                                             const LibraryDetailsTable& details) {
  return Points(ws, &details);
}

navlog::NavlogSettings NavlogSettingsOf(const common::WorksheetState& ws) {
  return navlog::DecodeNavlogSettings(OwnSection(ws.WorksheetOwn, kSectionTag),
                                      Points(ws, nullptr));
}

void StoreNavlogSettings(common::WorksheetState& ws, const navlog::NavlogSettings& settings) {
  PutOwnSection(ws.WorksheetOwn, kSectionTag, navlog::EncodeNavlogSettings(settings));
}

std::string DropStaleLegSettings(common::WorksheetState& ws, const LibraryDetailsTable& details) {
  navlog::NavlogSettings settings = NavlogSettingsOf(ws);
  std::vector<navlog::RoutePoint> points = NavlogPoints(ws, details);
  std::vector<navlog::LegSetting> stale = navlog::StaleLegSettings(settings, points);
  navlog::NavlogSettings kept = navlog::WithoutStaleLegSettings(settings, points);
  if (kept != settings) StoreNavlogSettings(ws, kept);
  return navlog::DroppedLegsNote(stale);
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details,
                          const airway_network::AirwayNetwork& airways) {
  pc::DosDate today = machine.dos().Today();
  return navlog::BuildNavLog(NavlogPoints(ws, details), NavlogSettingsOf(ws), airways,
                             navlog::MagneticModel::Wmm2025(),
                             navlog::FlightDate{today.year, today.month, today.day});
}

navlog::NavLog RowsNavLog(pc::Machine& machine, const common::WorksheetState& ws,
                          const LibraryDetailsTable& details) {
  return RowsNavLog(machine, ws, details,
                    airway_network::AirwayNetwork(ReadAirwayFiles(machine.dos(), ws)));
}

std::string NavlogRouteProblem(const RouteRows& rows) {
  return rows.Count() < 2 ? "The navigation log needs two rows or more" : "";
}

}  // namespace worksheet
