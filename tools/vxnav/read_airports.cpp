#include "read_airports.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fields.h"
#include "geo.h"
#include "input_limits.h"
#include "sort_records.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

constexpr int kLandAirportRow = 1;
constexpr int kSeaplaneBaseRow = 16;
constexpr int kHeliportRow = 17;
constexpr int kLandRunwayRow = 100;
constexpr int kWaterRunwayRow = 101;
constexpr int kHelipadRow = 102;
constexpr int kMetadataRow = 1302;  // "1302 datum_lat 47.449888889"
constexpr std::string_view kDatumLatitude = "datum_lat";
constexpr std::string_view kDatumLongitude = "datum_lon";
constexpr std::string_view kRegionCode = "region_code";
constexpr std::size_t kMetadataFields = 3;

// Header: code, elevation, tower, (unused), identifier, name...
constexpr std::size_t kIdentField = 4;
constexpr std::size_t kNameField = 5;
// Positions of the runway ends in each runway row.
constexpr std::size_t kLandEnd1 = 9;
constexpr std::size_t kLandEnd2 = 18;
constexpr std::size_t kWaterEnd1 = 4;
constexpr std::size_t kWaterEnd2 = 7;
constexpr std::size_t kHelipadPoint = 2;

constexpr std::string_view kClosedTag = "[X]";

struct Point {
  double latitude_;
  double longitude_;
};

std::optional<Point> PointAt(const std::vector<std::string_view>& fields, std::size_t at) {
  if (fields.size() <= at + 1) return std::nullopt;
  const auto latitude = ParseDouble(fields[at]);
  const auto longitude = ParseDouble(fields[at + 1]);
  if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
    return std::nullopt;
  }
  return Point{*latitude, -*longitude};
}

// "[H] Some Heliport" -> "SOME HELIPORT"; tags in brackets at the front go.
std::string NameWithoutTags(const std::vector<std::string_view>& fields, bool& closed) {
  std::size_t first = kNameField;
  closed = false;
  while (first < fields.size() && fields[first].size() >= 2 && fields[first].front() == '[' &&
         fields[first].back() == ']') {
    if (fields[first] == kClosedTag) closed = true;
    ++first;
  }
  return ScreenJoined(fields, first, fields.size());
}

// Collects the airports, adding each runway row's end points to the airport
// above it.
// Fewer text bytes than an airport's row has (they run to 40 and more).
constexpr std::uintmax_t kRowBytesAtLeast = 30;

class AirportBuilder {
 public:
  explicit AirportBuilder(std::size_t room) { done_.reserve(room); }

  // The next airport, made in its place in the list, for the caller to fill.
  SourceAirport& Start() {
    Finish();
    open_ = true;
    return done_.emplace_back();
  }

  bool AddRunway(int code, const std::vector<std::string_view>& fields) {
    if (!open_) return false;
    std::optional<Point> first;
    std::optional<Point> second;
    if (code == kLandRunwayRow) {
      first = PointAt(fields, kLandEnd1);
      second = PointAt(fields, kLandEnd2);
    } else if (code == kWaterRunwayRow) {
      first = PointAt(fields, kWaterEnd1);
      second = PointAt(fields, kWaterEnd2);
    } else {
      first = PointAt(fields, kHelipadPoint);
    }
    if (!first || (code != kHelipadRow && !second)) return false;
    SourceAirport& airport = done_.back();
    ++airport.runway_count_;
    AddPoint(*first);
    if (second) {
      AddPoint(*second);
      airport.longest_runway_nm_ = std::max(
          airport.longest_runway_nm_,
          DistanceNm(first->latitude_, first->longitude_, second->latitude_, second->longitude_));
    }
    return true;
  }

  // The airport's own point, where the file gives it, stands before the
  // mean of its runways; its ICAO region is kept beside it.
  bool AddDatum(const std::vector<std::string_view>& fields) {
    if (!open_) return false;
    if (fields[1] == kRegionCode) {
      done_.back().region_ = ScreenText(fields[2]);
      return true;
    }
    const auto value = ParseDouble(fields[2]);
    if (fields[1] == kDatumLatitude) {
      if (!value || std::abs(*value) > 90.0) return false;
      datum_latitude_ = *value;
    } else {
      if (!value || std::abs(*value) > 180.0) return false;
      datum_longitude_ = -*value;
    }
    return true;
  }

  std::vector<SourceAirport> TakeAll() {
    Finish();
    return std::move(done_);
  }

 private:
  void Finish() {
    if (!open_) return;
    SourceAirport& airport = done_.back();
    if (datum_latitude_ && datum_longitude_) {
      airport.has_position_ = true;
      airport.latitude_ = *datum_latitude_;
      airport.longitude_ = *datum_longitude_;
    } else if (point_count_ > 0) {
      airport.has_position_ = true;
      airport.latitude_ = latitude_sum_ / point_count_;
      airport.longitude_ = longitude_sum_ / point_count_;
    }
    open_ = false;
    point_count_ = 0;
    latitude_sum_ = 0.0;
    longitude_sum_ = 0.0;
    datum_latitude_.reset();
    datum_longitude_.reset();
  }

  void AddPoint(const Point& point) {
    latitude_sum_ += point.latitude_;
    longitude_sum_ += point.longitude_;
    ++point_count_;
  }

  bool open_ = false;  // the last in the list takes the rows that follow
  int point_count_ = 0;
  double latitude_sum_ = 0.0;
  double longitude_sum_ = 0.0;
  std::optional<double> datum_latitude_;
  std::optional<double> datum_longitude_;
  std::vector<SourceAirport> done_;
};

std::optional<AirportKind> KindOfHeader(int code) {
  switch (code) {
    case kLandAirportRow:
      return AirportKind::kLand;
    case kSeaplaneBaseRow:
      return AirportKind::kSeaplane;
    case kHeliportRow:
      return AirportKind::kHeliport;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool ReadAirports(const std::filesystem::path& path, int /*version*/, SourceData& data,
                  RowTally& tally, std::string& error, Workers& workers,
                  const ReadProgress& progress) {
  // Versions 1000, 1100 and 1200 lay out the rows read here alike; the
  // datum rows come with the later ones.
  // Room for an airport in every row, so that the list is never moved as it
  // grows; room not used is never touched.
  AirportBuilder builder(static_cast<std::size_t>(
      std::min<std::uintmax_t>(TextSize(path) / kRowBytesAtLeast, kMostAirports)));
  std::size_t airports = 0;
  const auto take = [&](const std::vector<std::string_view>& fields) {
    const auto code = ParseInt(fields[0]);
    if (!code) {
      tally.Unreadable();
      return;
    }
    if (const auto kind = KindOfHeader(*code)) {
      if (fields.size() <= kIdentField) {
        tally.Unreadable();
        return;
      }
      if (++airports > kMostAirports) {
        error = path.string() + ": " + TooManyError("airports", kMostAirports);
        tally.stop_ = true;
        return;
      }
      tally.Used();
      SourceAirport& airport = builder.Start();
      airport.ident_ = ScreenText(fields[kIdentField]);
      airport.name_ = NameWithoutTags(fields, airport.closed_);
      airport.kind_ = *kind;
    } else if (*code == kLandRunwayRow || *code == kWaterRunwayRow || *code == kHelipadRow) {
      if (builder.AddRunway(*code, fields)) {
        tally.Used();
      } else {
        tally.Unreadable();
      }
    } else if (*code == kMetadataRow && fields.size() == kMetadataFields &&
               (fields[1] == kDatumLatitude || fields[1] == kDatumLongitude ||
                fields[1] == kRegionCode)) {
      if (builder.AddDatum(fields)) {
        tally.Used();
      } else {
        tally.Unreadable();
      }
    }
  };
  if (!ForEachDataRow(path, take, tally, error, progress, &workers) || tally.stop_) return false;
  data.airports_ = builder.TakeAll();
  // By identifier, position and name; each identifier compared once.
  SortRecords(
      data.airports_, [](const SourceAirport& a) -> std::string_view { return a.ident_; },
      [](const SourceAirport& a, const SourceAirport& b) {
        if (const int ident = a.ident_.compare(b.ident_); ident != 0) return ident < 0;
        if (a.latitude_ != b.latitude_) return a.latitude_ < b.latitude_;
        if (a.longitude_ != b.longitude_) return a.longitude_ < b.longitude_;
        return a.name_ < b.name_;
      });
  return true;
}

}  // namespace vx::nav
