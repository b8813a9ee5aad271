#include <algorithm>
#include <cmath>
#include <tuple>

#include "airway_name.h"
#include "csv_fields.h"
#include "fields.h"
#include "input_limits.h"
#include "nasr_tables.h"

namespace vx::nav {
namespace {

enum Column : std::size_t {
  kEffDate,
  kRegulatory,
  kLocation,
  kAirwayId,
  kPointSeq,
  kFromPoint,
  kPointType,
  kRegion,
  kStateCode,
  kGapFlag,
  kMea,
  kMeaOpposite,
};
constexpr CsvColumn kColumns[] = {
    {"EFF_DATE"},   {"REGULATORY"},       {"AWY_LOCATION"},    {"AWY_ID"},
    {"POINT_SEQ"},  {"FROM_POINT"},       {"FROM_PT_TYPE"},    {"ICAO_REGION_CODE"},
    {"STATE_CODE"}, {"AWY_SEG_GAP_FLAG"}, {"MIN_ENROUTE_ALT"}, {"MIN_ENROUTE_ALT_OPPOSITE"},
};

constexpr std::string_view kGap = "Y";
constexpr double kFeetPerLevel = 100.0;

// The kind of point a FROM_PT_TYPE names; what is no navaid is a fix
// (FIX, WP, RP, CN, MIL-REP-PT, ...).
EndKind KindOf(std::string_view type) {
  if (type == "VOR" || type == "VOR/DME" || type == "VORTAC" || type == "TACAN" || type == "DME") {
    return EndKind::kVor;
  }
  if (type == "NDB" || type == "NDB/DME") return EndKind::kNdb;
  return EndKind::kFix;
}

// One row: a point of an airway, and the segment from it to the next.
struct AirwayPoint {
  std::string airway_;  // "V23"
  std::string location_;
  std::string regulatory_;
  long sequence_ = 0;
  AirwayEnd end_;
  bool gap_after_ = false;
  int level_ = 0;  // MEA to the next point, hundreds of feet
  // A border crossing ("U.S. CANADIAN BORDER"): a row with no point type,
  // a place on the airway but no point to fly to.
  bool border_ = false;
};

bool SameAirway(const AirwayPoint& a, const AirwayPoint& b) {
  return a.airway_ == b.airway_ && a.location_ == b.location_ && a.regulatory_ == b.regulatory_;
}

}  // namespace

bool ReadNasrAirways(const CsvFile& file, SourceData& data, NasrTableRead& read,
                     std::string& error) {
  std::vector<AirwayPoint> points;
  const auto take = [&](const CsvRow& row, std::string& refused) {
    KeepEffectiveDate(row[kEffDate], read);
    ++data.segment_rows_;
    if (!ParseAirwayName(row[kAirwayId])) return true;  // T, Q, colored airways: not imported
    const auto sequence = ParseInt(row[kPointSeq]);
    if (!sequence) {
      refused = "POINT_SEQ \"" + std::string(row[kPointSeq]) + "\" is not a number";
      return false;
    }
    std::optional<double> mea;
    std::optional<double> opposite;
    if (!ParseOptionalNumber(row[kMea], "MIN_ENROUTE_ALT", mea, refused) ||
        !ParseOptionalNumber(row[kMeaOpposite], "MIN_ENROUTE_ALT_OPPOSITE", opposite, refused)) {
      return false;
    }
    if (points.size() >= kMostSegments) {
      refused = TooManyError("airway points", kMostSegments);
      return false;
    }
    AirwayPoint point;
    point.airway_ = ScreenText(row[kAirwayId]);
    point.location_ = row[kLocation];
    point.regulatory_ = row[kRegulatory];
    point.sequence_ = *sequence;
    point.end_.name_ = ScreenText(row[kFromPoint]);
    point.end_.kind_ = KindOf(row[kPointType]);
    // NASR gives the ICAO region of a fix, and of a navaid the state.
    if (point.end_.kind_ == EndKind::kFix) {
      point.end_.region_ = ScreenText(row[kRegion]);
    } else {
      point.end_.state_ = ScreenText(row[kStateCode]);
    }
    point.gap_after_ = row[kGapFlag] == kGap;
    point.border_ = row[kPointType].empty();
    // Where the MEA differs by direction, the higher serves both ways.
    const double feet = std::max(mea.value_or(0.0), opposite.value_or(0.0));
    point.level_ = static_cast<int>(std::ceil(feet / kFeetPerLevel));
    points.push_back(std::move(point));
    return true;
  };
  if (!ForEachCsvRow(file, kColumns, take, read.rows_, error)) return false;

  const auto key = [](const AirwayPoint& p) {
    return std::tie(p.airway_, p.location_, p.regulatory_, p.sequence_);
  };
  std::sort(points.begin(), points.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  // Each point links to the next of its airway; across a border the link
  // goes from the point before it to the point after, at the higher MEA.
  const AirwayPoint* from = nullptr;
  int level = 0;
  bool gap = false;
  for (const AirwayPoint& point : points) {
    if (from && !SameAirway(*from, point)) from = nullptr;
    if (point.border_) {
      if (from) level = std::max(level, point.level_), gap = gap || point.gap_after_;
      continue;
    }
    // A gap in an airway ends a link: no segment across it.
    if (from && !gap) data.segments_.push_back({from->end_, point.end_, level, {from->airway_}});
    from = &point;
    level = point.level_;
    gap = point.gap_after_;
  }
  return true;
}

}  // namespace vx::nav
