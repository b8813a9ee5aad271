#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brief/projection.h"

namespace brief {

// What a briefing shows, as plain data: the callers take it from the route,
// the navigation log and the library; the drawing knows nothing of screens.

enum class PointKind { kAirport, kVor, kNdb, kIntersection, kOther };

struct MapPoint {
  std::string ident;      // "KSEA", "SEA", "MCKEN"
  std::string frequency;  // "116.80", "396"; empty for points without one
  PointKind kind = PointKind::kOther;
  GeoPoint at;
};

// The label texts of a leg of the route, in the order of the points.
struct MapLeg {
  std::string course;    // magnetic, "162°"; empty for a leg of no length
  std::string distance;  // nautical miles, "35.6"
  std::string airway;    // "V23", or empty off the airways
};

struct AirwaySegment {
  GeoPoint from, to;
};

// The library around the route, drawn faintly; what lies further than
// kFaintReachNm from the route is left out.
struct FaintNetwork {
  std::vector<MapPoint> vors;
  std::vector<GeoPoint> airports;
  std::vector<AirwaySegment> airways;
};
inline constexpr double kFaintReachNm = 40;

// The navigation log as a table: each leg one row of cells, spread over
// lines_per_row lines as the columns say.
struct LogColumn {
  std::string heading;
  int line = 0;
  bool right_aligned = false;
  // A row's note takes this column's place and that of those after it on
  // its line.
  bool yields_to_note = false;
};

struct LogRow {
  std::vector<std::string> cells;  // one for each column
  std::string note;
};

struct LogTable {
  std::vector<LogColumn> columns;
  int lines_per_row = 1;
  std::vector<LogRow> rows;
};

struct Briefing {
  std::string departure, destination;  // the title: "KSEA to KSFO"
  std::string cycle;                   // "data 2013.10", "data cycle unknown"
  bool out_of_date = false;
  std::string date;  // the day of the flight, "2026-12-25"

  std::vector<MapPoint> route;
  std::vector<MapLeg> legs;  // one fewer than the points
  FaintNetwork faint;

  std::string settings;  // the settings the log was made with, one line
  LogTable log;
  std::vector<std::string> totals;  // totals, fuel on board, reserve, fuel left, warnings
  std::string winds;                // where the winds come from
  std::string route_string;
};

enum class PageSize { kLetter, kA4, kA5, kKneeboard };
inline constexpr char kPageSizeNames[] = "letter, a4, a5 or kneeboard";
std::optional<PageSize> ParsePageSize(std::string_view name);

struct PageDimensions {
  double width = 0, height = 0;  // points, portrait
};
PageDimensions DimensionsOf(PageSize size);

// The whole briefing as PDF bytes: page 1 the route map, the log from page 2
// on. Fails (nullopt, with why in error) only when the drawing library does.
std::optional<std::string> BriefingPdf(const Briefing& briefing, PageSize size, std::string& error);

}  // namespace brief
