#include <algorithm>
#include <cmath>
#include <map>

#include "csv_fields.h"
#include "fields.h"
#include "geo.h"
#include "input_limits.h"
#include "nasr_tables.h"
#include "sort_navaids.h"

namespace vx::nav {
namespace {

enum Column : std::size_t {
  kEffDate,
  kNavId,
  kNavType,
  kStateCode,
  kCity,
  kNavStatus,
  kName,
  kLatitude,
  kLongitude,
  kFrequency,
  kNdbClass,
};
constexpr CsvColumn kColumns[] = {
    {"EFF_DATE"},     {"NAV_ID"},     {"NAV_TYPE"},       {"STATE_CODE"},
    {"CITY"},         {"NAV_STATUS"}, {"NAME"},           {"LAT_DECIMAL"},
    {"LONG_DECIMAL"}, {"FREQ"},       {"NDB_CLASS_CODE"},
};

// Of NASR's statuses (OPERATIONAL IFR, OPERATIONAL RESTRICTED, SHUTDOWN,
// DECOMMISSIONED, ...) only a station in operation is imported.
constexpr std::string_view kInOperation = "OPERATIONAL";

enum class Kind { kVor, kVorDme, kNdb, kDme, kOther };

// The kinds of navaid by NASR's type. The name stays without its kind, as
// the X-Plane data's is made: "ALBANY".
struct NavType {
  std::string_view nasr_;
  Kind kind_;
};
constexpr NavType kNavTypes[] = {
    {"VOR", Kind::kVor}, {"VOR/DME", Kind::kVorDme}, {"VORTAC", Kind::kVorDme},
    {"NDB", Kind::kNdb}, {"NDB/DME", Kind::kNdb},    {"TACAN", Kind::kDme},
    {"DME", Kind::kDme},
};

const NavType* TypeOf(std::string_view nasr) {
  for (const auto& type : kNavTypes) {
    if (type.nasr_ == nasr) return &type;
  }
  return nullptr;  // VOT, FAN MARKER, MARINE NDB, ...: not imported
}

// An NDB's service range by its class (HH, H, MH, and compass locators
// such as LOM), the standard service volumes, nautical miles.
int RangeOfClass(std::string_view ndb_class) {
  constexpr int kHigh2 = 75;
  constexpr int kHigh = 50;
  constexpr int kMedium = 25;
  constexpr int kLocator = 15;
  if (ndb_class.starts_with("HH")) return kHigh2;
  if (ndb_class.starts_with("MH")) return kMedium;
  if (ndb_class.starts_with("H")) return kHigh;
  if (ndb_class.starts_with("L") || ndb_class.find("LOM") != std::string_view::npos ||
      ndb_class.find("LMM") != std::string_view::npos) {
    return kLocator;
  }
  return kMedium;
}

// As for the X-Plane data: a DME or TACAN of the VOR's identifier within a
// mile of it makes the VOR a VOR-DME.
constexpr double kSamePlaceNm = 1.0;

struct Place {
  double latitude_;
  double longitude_;
};

}  // namespace

bool ReadNasrNavaids(const CsvFile& file, SourceData& data, NasrTableRead& read,
                     std::string& error) {
  std::multimap<std::string, Place> dmes;
  std::size_t kept = 0;
  const auto take = [&](const CsvRow& row, std::string& refused) {
    KeepEffectiveDate(row[kEffDate], read);
    const NavType* type = TypeOf(row[kNavType]);
    if (!type || !row[kNavStatus].starts_with(kInOperation)) return true;
    double north = 0.0;
    double west = 0.0;
    if (!ParsePosition(row[kLatitude], row[kLongitude], "LAT_DECIMAL", "LONG_DECIMAL", north, west,
                       refused)) {
      return false;
    }
    std::optional<double> frequency;
    if (type->kind_ != Kind::kDme &&
        !ParseOptionalNumber(row[kFrequency], "FREQ", frequency, refused)) {
      return false;
    }
    if (++kept > kMostNavaids) {
      refused = TooManyError("navaids", kMostNavaids);
      return false;
    }
    const std::string ident = ScreenText(row[kNavId]);
    const std::string place = ScreenText(row[kName]);
    const std::string& name = place;
    switch (type->kind_) {
      case Kind::kVor:
      case Kind::kVorDme: {
        SourceVor vor;
        vor.ident_ = ident;
        vor.name_ = name;
        vor.place_ = place;
        vor.latitude_ = north;
        vor.longitude_ = west;
        // MHz to the 10 kHz units of the library.
        vor.frequency_ = frequency ? static_cast<int>(std::lround(*frequency * 100.0)) : 0;
        vor.has_dme_ = type->kind_ == Kind::kVorDme;
        vor.city_ = ScreenText(row[kCity]);
        vor.state_ = ScreenText(row[kStateCode]);
        data.vors_.push_back(std::move(vor));
        break;
      }
      case Kind::kNdb: {
        SourceNdb ndb;
        ndb.ident_ = ident;
        ndb.name_ = name;
        ndb.place_ = place;
        ndb.latitude_ = north;
        ndb.longitude_ = west;
        ndb.frequency_ = frequency ? static_cast<int>(std::lround(*frequency)) : 0;  // kHz
        ndb.range_nm_ = RangeOfClass(row[kNdbClass]);
        ndb.city_ = ScreenText(row[kCity]);
        ndb.state_ = ScreenText(row[kStateCode]);
        data.ndbs_.push_back(std::move(ndb));
        break;
      }
      case Kind::kDme:
      case Kind::kOther:
        dmes.emplace(ident, Place{north, west});
        break;
    }
    return true;
  };
  if (!ForEachCsvRow(file, kColumns, take, read.rows_, error)) return false;
  for (auto& vor : data.vors_) {
    if (vor.has_dme_) continue;
    const auto [first, end] = dmes.equal_range(vor.ident_);
    vor.has_dme_ = std::any_of(first, end, [&](const auto& entry) {
      return DistanceNm(vor.latitude_, vor.longitude_, entry.second.latitude_,
                        entry.second.longitude_) <= kSamePlaceNm;
    });
  }
  SortNavaids(data.vors_, data.ndbs_);
  return true;
}

}  // namespace vx::nav
