#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "csv_fields.h"
#include "fields.h"
#include "geo.h"
#include "input_limits.h"
#include "nasr_tables.h"

namespace vx::nav {
namespace {

enum BaseColumn : std::size_t {
  kEffDate,
  kSiteNo,
  kSiteType,
  kStateCode,
  kArptId,
  kCity,
  kName,
  kLatitude,
  kLongitude,
  kStatus,
  kIcaoId,
};
constexpr CsvColumn kBaseColumns[] = {
    {"EFF_DATE"},  {"SITE_NO"},     {"SITE_TYPE_CODE"}, {"STATE_CODE"},  {"ARPT_ID"}, {"CITY"},
    {"ARPT_NAME"}, {"LAT_DECIMAL"}, {"LONG_DECIMAL"},   {"ARPT_STATUS"}, {"ICAO_ID"},
};
enum RunwayColumn : std::size_t { kRunwaySite, kRunwayId, kRunwayLength };
constexpr CsvColumn kRunwayColumns[] = {{"SITE_NO"}, {"RWY_ID"}, {"RWY_LEN"}};
enum EndColumn : std::size_t { kEndSite, kEndRunway, kEndLatitude, kEndLongitude };
constexpr CsvColumn kEndColumns[] = {{"SITE_NO"}, {"RWY_ID"}, {"LAT_DECIMAL"}, {"LONG_DECIMAL"}};

constexpr std::string_view kOperational = "O";
constexpr std::string_view kSeaplaneBase = "C";
constexpr std::string_view kHeliport = "H";
constexpr double kFeetPerNm = 6076.12;

// Helipads ("H1") count as runways, but their size is no runway length.
bool IsHelipad(std::string_view runway) {
  return runway.size() >= 2 && runway[0] == 'H' && runway[1] >= '0' && runway[1] <= '9';
}

struct Point {
  double latitude_;
  double longitude_;
};

struct Runway {
  std::string site_;
  double length_nm_ = 0.0;  // as published
};

}  // namespace

bool ReadNasrAirports(const CsvFile& base, const CsvFile* runways, const CsvFile* ends,
                      SourceData& data, NasrTableRead& read, RowTally& runway_rows,
                      std::string& error, Workers& workers) {
  const std::size_t first = data.airports_.size();
  std::unordered_map<std::string, std::size_t> by_site;
  const auto take_airport = [&](const CsvRow& row, std::string& refused) {
    KeepEffectiveDate(row[kEffDate], read);
    SourceAirport airport;
    if (!ParsePosition(row[kLatitude], row[kLongitude], "LAT_DECIMAL", "LONG_DECIMAL",
                       airport.latitude_, airport.longitude_, refused)) {
      return false;
    }
    if (data.airports_.size() - first >= kMostAirports) {
      refused = TooManyError("airports", kMostAirports);
      return false;
    }
    airport.has_position_ = true;
    // Under its ICAO identifier where it has one, as the worksheet shows it.
    airport.ident_ = ScreenText(row[kIcaoId].empty() ? row[kArptId] : row[kIcaoId]);
    airport.name_ = ScreenText(row[kName]);
    airport.kind_ = row[kSiteType] == kSeaplaneBase ? AirportKind::kSeaplane
                    : row[kSiteType] == kHeliport   ? AirportKind::kHeliport
                                                    : AirportKind::kLand;
    airport.closed_ = row[kStatus] != kOperational;
    airport.city_ = ScreenText(row[kCity]);
    airport.state_ = ScreenText(row[kStateCode]);
    by_site.emplace(std::string(row[kSiteNo]), data.airports_.size());
    data.airports_.push_back(std::move(airport));
    return true;
  };
  // By site and runway: "26405.|16L/34R".
  const auto runway_key = [](std::string_view site, std::string_view runway) {
    std::string key(site);
    key += '|';
    key += runway;
    return key;
  };
  std::unordered_map<std::string, Runway> runway_list;
  const auto take_runway = [&](const CsvRow& row, std::string& refused) {
    std::optional<double> feet;
    if (!ParseOptionalNumber(row[kRunwayLength], "RWY_LEN", feet, refused)) return false;
    const double length = IsHelipad(row[kRunwayId]) ? 0.0 : feet.value_or(0.0) / kFeetPerNm;
    runway_list[runway_key(row[kRunwaySite], row[kRunwayId])] =
        Runway{std::string(row[kRunwaySite]), length};
    return true;
  };
  std::unordered_map<std::string, std::vector<Point>> end_list;
  const auto take_end = [&](const CsvRow& row, std::string& refused) {
    if (row[kEndLatitude].empty()) return true;
    Point point{};
    if (!ParsePosition(row[kEndLatitude], row[kEndLongitude], "LAT_DECIMAL", "LONG_DECIMAL",
                       point.latitude_, point.longitude_, refused)) {
      return false;
    }
    end_list[runway_key(row[kEndSite], row[kEndRunway])].push_back(point);
    return true;
  };
  // The three files are read at once; they are joined by site and runway.
  std::string runway_error;
  std::string end_error;
  RowTally end_rows;
  bool runways_ok = true;
  bool ends_ok = true;
  auto runways_read = workers.Start([&] {
    runways_ok =
        !runways || ForEachCsvRow(*runways, kRunwayColumns, take_runway, runway_rows, runway_error);
  });
  auto ends_read = workers.Start([&] {
    ends_ok = !runways || !ends || ForEachCsvRow(*ends, kEndColumns, take_end, end_rows, end_error);
  });
  const bool base_read = ForEachCsvRow(base, kBaseColumns, take_airport, read.rows_, error);
  runways_read.Wait();
  ends_read.Wait();
  if (!base_read) return false;
  if (!runways_ok || !ends_ok) {
    error = runways_ok ? end_error : runway_error;
    return false;
  }
  runway_rows.used_ += end_rows.used_;

  // A runway's length between its surveyed ends where both are given, as
  // for the X-Plane data; else its published length.
  for (const auto& [runway_at, runway] : runway_list) {
    const auto airport = by_site.find(runway.site_);
    if (airport == by_site.end()) continue;  // a site APT_BASE does not list
    double length = runway.length_nm_;
    const auto runway_ends = end_list.find(runway_at);
    if (runway_ends != end_list.end() && runway_ends->second.size() == 2 && length > 0.0) {
      const auto& points = runway_ends->second;
      length = DistanceNm(points[0].latitude_, points[0].longitude_, points[1].latitude_,
                          points[1].longitude_);
    }
    auto& known = data.airports_[airport->second];
    ++known.runway_count_;
    known.longest_runway_nm_ = std::max(known.longest_runway_nm_, length);
  }
  const auto key = [](const SourceAirport& a) {
    return std::tie(a.ident_, a.latitude_, a.longitude_, a.name_);
  };
  std::sort(data.airports_.begin(), data.airports_.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return true;
}

}  // namespace vx::nav
