#include "read_ourairports.h"
#include "sort_navaids.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "csv_fields.h"
#include "csv_rows.h"
#include "fields.h"
#include "geo.h"
#include "input_limits.h"

namespace vx::nav {
namespace {

constexpr char kAirportFile[] = "airports.csv";
constexpr char kRunwayFile[] = "runways.csv";
constexpr char kNavaidFile[] = "navaids.csv";

enum AirportColumn : std::size_t {
  kAirportId,
  kIdent,
  kType,
  kName,
  kLatitude,
  kLongitude,
  kRegion,
  kMunicipality,
};
constexpr CsvColumn kAirportColumns[] = {
    {"id"},           {"ident"},         {"type"},       {"name"},
    {"latitude_deg"}, {"longitude_deg"}, {"iso_region"}, {"municipality"},
};
enum RunwayColumn : std::size_t {
  kRunwayAirport,
  kLength,
  kClosed,
  kLowLatitude,
  kLowLongitude,
  kHighLatitude,
  kHighLongitude,
};
constexpr CsvColumn kRunwayColumns[] = {
    {"airport_ref"},      {"length_ft"},       {"closed"},           {"le_latitude_deg"},
    {"le_longitude_deg"}, {"he_latitude_deg"}, {"he_longitude_deg"},
};
enum NavaidColumn : std::size_t {
  kNavIdent,
  kNavName,
  kNavType,
  kFrequency,
  kNavLatitude,
  kNavLongitude,
  kPower,
};
constexpr CsvColumn kNavaidColumns[] = {
    {"ident"},        {"name"},          {"type"},  {"frequency_khz"},
    {"latitude_deg"}, {"longitude_deg"}, {"power"},
};

constexpr std::string_view kClosedType = "closed";
constexpr std::string_view kSeaplaneType = "seaplane_base";
constexpr std::string_view kHeliportType = "heliport";
constexpr std::string_view kClosedRunway = "1";
constexpr double kFeetPerNm = 6076.12;
constexpr std::size_t kStateLength = 2;

enum class Kind { kVor, kVorDme, kNdb, kDme };
struct NavType {
  std::string_view type_;
  Kind kind_;
  std::string_view word_;  // as the X-Plane data ends a name
};
constexpr NavType kNavTypes[] = {
    {"VOR", Kind::kVor, "VOR"},
    {"DVOR", Kind::kVor, "VOR"},
    {"VOR-DME", Kind::kVorDme, "VOR-DME"},
    {"DVOR-DME", Kind::kVorDme, "VOR-DME"},
    {"VORTAC", Kind::kVorDme, "VORTAC"},
    {"DVORTAC", Kind::kVorDme, "VORTAC"},
    {"NDB", Kind::kNdb, "NDB"},
    {"NDB-DME", Kind::kNdb, "NDB-DME"},
    {"TACAN", Kind::kDme, "TACAN"},
    {"DME", Kind::kDme, "DME"},
};

// An NDB's range by its power class, nautical miles.
int RangeOfPower(std::string_view power) {
  if (power == "HIGH") return 50;
  if (power == "LOW") return 15;
  return 25;
}

// "US-WA" -> "WA": the library's state field takes two letters.
std::string StateOf(std::string_view region) {
  const auto dash = region.find('-');
  if (dash == std::string_view::npos || region.size() - dash - 1 != kStateLength) return {};
  return ScreenText(region.substr(dash + 1));
}

std::string PlainName(std::string_view name) { return ScreenText(name); }

struct Point {
  double latitude_;
  double longitude_;
};

void Record(ReadStats& stats, std::string_view kind, const char* name, const RowTally& rows) {
  InputFile file;
  file.kind_ = kind;
  file.relative_ = name;
  file.rows_ = rows;
  stats.files_.push_back(std::move(file));
}

bool ReadAirportList(const CsvFile& file, SourceData& data,
                     std::unordered_map<std::string, std::size_t>& by_id, RowTally& rows,
                     std::string& error) {
  const auto take = [&](const CsvRow& row, std::string& refused) {
    if (data.airports_.size() >= kMostAirports) {
      refused = TooManyError("airports", kMostAirports);
      return false;
    }
    SourceAirport airport;
    if (!row[kLatitude].empty() || !row[kLongitude].empty()) {
      if (!ParsePosition(row[kLatitude], row[kLongitude], "latitude_deg", "longitude_deg",
                         airport.latitude_, airport.longitude_, refused)) {
        return false;
      }
      airport.has_position_ = true;
    }
    airport.ident_ = ScreenText(row[kIdent]);
    airport.name_ = PlainName(row[kName]);
    airport.kind_ = row[kType] == kSeaplaneType   ? AirportKind::kSeaplane
                    : row[kType] == kHeliportType ? AirportKind::kHeliport
                                                  : AirportKind::kLand;
    airport.closed_ = row[kType] == kClosedType;
    airport.city_ = ScreenText(row[kMunicipality]);
    airport.state_ = StateOf(row[kRegion]);
    by_id.emplace(std::string(row[kAirportId]), data.airports_.size());
    data.airports_.push_back(std::move(airport));
    return true;
  };
  return ForEachCsvRow(file, kAirportColumns, take, rows, error);
}

bool ReadRunwayList(const CsvFile& file, SourceData& data,
                    const std::unordered_map<std::string, std::size_t>& by_id, RowTally& rows,
                    std::string& error) {
  const auto take = [&](const CsvRow& row, std::string& refused) {
    const auto airport = by_id.find(std::string(row[kRunwayAirport]));
    if (airport == by_id.end() || row[kClosed] == kClosedRunway) return true;
    std::optional<double> feet;
    if (!ParseOptionalNumber(row[kLength], "length_ft", feet, refused)) return false;
    double length = feet.value_or(0.0) / kFeetPerNm;
    if (!row[kLowLatitude].empty() && !row[kHighLatitude].empty()) {
      Point low{};
      Point high{};
      if (!ParsePosition(row[kLowLatitude], row[kLowLongitude], "le_latitude_deg",
                         "le_longitude_deg", low.latitude_, low.longitude_, refused) ||
          !ParsePosition(row[kHighLatitude], row[kHighLongitude], "he_latitude_deg",
                         "he_longitude_deg", high.latitude_, high.longitude_, refused)) {
        return false;
      }
      length = DistanceNm(low.latitude_, low.longitude_, high.latitude_, high.longitude_);
    }
    auto& known = data.airports_[airport->second];
    ++known.runway_count_;
    known.longest_runway_nm_ = std::max(known.longest_runway_nm_, length);
    return true;
  };
  return ForEachCsvRow(file, kRunwayColumns, take, rows, error);
}

bool ReadNavaidList(const CsvFile& file, SourceData& data, RowTally& rows, std::string& error) {
  std::multimap<std::string, Point> dmes;
  std::size_t kept = 0;
  const auto take = [&](const CsvRow& row, std::string& refused) {
    const auto type = std::find_if(std::begin(kNavTypes), std::end(kNavTypes),
                                   [&](const NavType& t) { return t.type_ == row[kNavType]; });
    if (type == std::end(kNavTypes)) return true;
    double north = 0.0;
    double west = 0.0;
    if (!ParsePosition(row[kNavLatitude], row[kNavLongitude], "latitude_deg", "longitude_deg",
                       north, west, refused)) {
      return false;
    }
    std::optional<double> khz;
    if (!ParseOptionalNumber(row[kFrequency], "frequency_khz", khz, refused)) return false;
    if (++kept > kMostNavaids) {
      refused = TooManyError("navaids", kMostNavaids);
      return false;
    }
    const std::string ident = ScreenText(row[kNavIdent]);
    const std::string place = PlainName(row[kNavName]);
    const std::string name = place + " " + std::string(type->word_);
    if (type->kind_ == Kind::kDme) {
      dmes.emplace(ident, Point{north, west});
    } else if (type->kind_ == Kind::kNdb) {
      SourceNdb ndb;
      ndb.ident_ = ident;
      ndb.name_ = name;
      ndb.place_ = place;
      ndb.latitude_ = north;
      ndb.longitude_ = west;
      ndb.frequency_ = static_cast<int>(std::lround(khz.value_or(0.0)));
      ndb.range_nm_ = RangeOfPower(row[kPower]);
      data.ndbs_.push_back(std::move(ndb));
    } else {
      SourceVor vor;
      vor.ident_ = ident;
      vor.name_ = name;
      vor.place_ = place;
      vor.latitude_ = north;
      vor.longitude_ = west;
      vor.frequency_ = static_cast<int>(std::lround(khz.value_or(0.0) / 10.0));  // 10 kHz units
      vor.has_dme_ = type->kind_ == Kind::kVorDme;
      data.vors_.push_back(std::move(vor));
    }
    return true;
  };
  if (!ForEachCsvRow(file, kNavaidColumns, take, rows, error)) return false;
  constexpr double kSamePlaceNm = 1.0;
  for (auto& vor : data.vors_) {
    if (vor.has_dme_) continue;
    const auto [first, end] = dmes.equal_range(vor.ident_);
    vor.has_dme_ = std::any_of(first, end, [&](const auto& entry) {
      return DistanceNm(vor.latitude_, vor.longitude_, entry.second.latitude_,
                        entry.second.longitude_) <= kSamePlaceNm;
    });
  }
  return true;
}

}  // namespace

bool LooksLikeOurAirports(const std::filesystem::path& input) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(input / kAirportFile, ignored);
}

bool ReadOurAirports(const std::filesystem::path& input, std::ostream& progress, SourceData& data,
                     ReadStats& stats, std::string& error) {
  SourceData read;
  std::unordered_map<std::string, std::size_t> by_id;
  RowTally airport_rows;
  const CsvFile airports = PlainCsvFile(input / kAirportFile);
  progress << "vxnav: reading " << airports.name_ << " (OurAirports, airports)\n";
  if (!ReadAirportList(airports, read, by_id, airport_rows, error)) return false;
  std::error_code ignored;
  RowTally runway_rows;
  if (std::filesystem::is_regular_file(input / kRunwayFile, ignored)) {
    const CsvFile runways = PlainCsvFile(input / kRunwayFile);
    progress << "vxnav: reading " << runways.name_ << " (OurAirports, runways)\n";
    if (!ReadRunwayList(runways, read, by_id, runway_rows, error)) return false;
  }
  RowTally navaid_rows;
  const bool has_navaids = std::filesystem::is_regular_file(input / kNavaidFile, ignored);
  if (has_navaids) {
    const CsvFile navaids = PlainCsvFile(input / kNavaidFile);
    progress << "vxnav: reading " << navaids.name_ << " (OurAirports, VORs and NDBs)\n";
    if (!ReadNavaidList(navaids, read, navaid_rows, error)) return false;
  }
  if (has_navaids) Record(stats, "nav", kNavaidFile, navaid_rows);
  Record(stats, "apt", kAirportFile, airport_rows);
  if (runway_rows.used_ > 0) Record(stats, "rwy", kRunwayFile, runway_rows);

  SortNavaids(read.vors_, read.ndbs_);
  const auto airport_key = [](const SourceAirport& a) {
    return std::tie(a.ident_, a.latitude_, a.longitude_, a.name_);
  };
  std::sort(read.airports_.begin(), read.airports_.end(),
            [&](const auto& a, const auto& b) { return airport_key(a) < airport_key(b); });
  progress << "vxnav: read " << read.vors_.size() << " VORs, " << read.ndbs_.size() << " NDBs, "
           << read.airports_.size() << " airports (OurAirports has no fixes or airways)\n";
  data = std::move(read);
  return true;
}

}  // namespace vx::nav
