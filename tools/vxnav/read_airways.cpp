#include "read_airways.h"

#include <algorithm>
#include <cmath>

#include "airway_name.h"
#include "fields.h"
#include "input_limits.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

enum AirwayField : std::size_t {
  kFromName,
  kFromLatitude,
  kFromLongitude,
  kToName,
  kToLatitude,
  kToLongitude,
  kLevel,
  kBase,
  kTop,
  kNames,
  kAirwayFieldCount,
};

// Version 1100: each end as identifier, ICAO region and kind.
enum AirwayField1100 : std::size_t {
  kFromName1100,
  kFromRegion1100,
  kFromKind1100,
  kToName1100,
  kToRegion1100,
  kToKind1100,
  kDirection1100,
  kLevel1100,
  kBase1100,
  kTop1100,
  kNames1100,
  kAirwayFieldCount1100,
};
constexpr int kFirstVersionWithRegions = 1100;

constexpr int kFixEnd = 11;
constexpr int kNdbEnd = 2;
constexpr int kVhfEnd = 3;
constexpr std::string_view kBothWays = "N";
constexpr std::string_view kForward = "F";
constexpr std::string_view kBackward = "B";

constexpr char kNameSeparator = '-';
// Fewer text bytes than a segment row has (they run to 60 and more).
constexpr std::uintmax_t kRowBytesAtLeast = 40;

// A row read as far as telling it readable: every row is, and the texts of
// a segment are made only for one that is kept (a Victor or Jet segment).
struct SegmentRow {
  AirwayEnd from_;  // the positions or kinds; the names and regions come later
  AirwayEnd to_;
  int base_ = 0;
  bool one_way_ = false;
};

bool ReadEnd(const std::vector<std::string_view>& fields, std::size_t at, AirwayEnd& end) {
  const auto latitude = ParseDouble(fields[at + 1]);
  const auto longitude = ParseDouble(fields[at + 2]);
  if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
    return false;
  }
  end.latitude_ = *latitude;
  end.longitude_ = -*longitude;
  return true;
}

bool ReadNamedEnd(const std::vector<std::string_view>& fields, std::size_t at, AirwayEnd& end) {
  const auto kind = ParseInt(fields[at + 2]);
  if (!kind) return false;
  switch (*kind) {
    case kFixEnd:
      end.kind_ = EndKind::kFix;
      return true;
    case kNdbEnd:
      end.kind_ = EndKind::kNdb;
      return true;
    case kVhfEnd:
      end.kind_ = EndKind::kVor;
      return true;
    default:
      return false;
  }
}

// Calls take(name) for each name of "V143-V3-V39" until it returns true.
bool AnyName(std::string_view names, const auto& take) {
  std::size_t start = 0;
  for (;;) {
    const auto end = names.find(kNameSeparator, start);
    const auto name = names.substr(start, end == std::string_view::npos ? end : end - start);
    if (!name.empty() && take(name)) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> split;
  AnyName(names, [&](std::string_view name) {
    split.push_back(ScreenText(name));
    return false;
  });
  return split;
}

bool NamesImported(std::string_view names) {
  return AnyName(
      names, [](std::string_view name) { return ParseAirwayName(ScreenText(name)).has_value(); });
}

// The row's ends and base, or nothing when the row cannot be read.
std::optional<SegmentRow> ReadRow(const std::vector<std::string_view>& fields, bool named_ends) {
  SegmentRow row;
  if (!named_ends) {
    if (fields.size() != kAirwayFieldCount) return std::nullopt;
    const auto base = ParseInt(fields[kBase]);
    if (!ReadEnd(fields, kFromName, row.from_) || !ReadEnd(fields, kToName, row.to_) || !base ||
        *base < 0) {
      return std::nullopt;
    }
    row.base_ = *base;
    return row;
  }
  if (fields.size() != kAirwayFieldCount1100) return std::nullopt;
  const auto base = ParseInt(fields[kBase1100]);
  const auto direction = fields[kDirection1100];
  if (!ReadNamedEnd(fields, kFromName1100, row.from_) ||
      !ReadNamedEnd(fields, kToName1100, row.to_) || !base || *base < 0 ||
      (direction != kBothWays && direction != kForward && direction != kBackward)) {
    return std::nullopt;
  }
  row.base_ = *base;
  row.one_way_ = direction != kBothWays;
  return row;
}

// The segment of a row read, its texts made.
SourceAirwaySegment SegmentOf(SegmentRow row, const std::vector<std::string_view>& fields,
                              bool named_ends) {
  if (!named_ends) {
    row.from_.name_ = ScreenText(fields[kFromName]);
    row.to_.name_ = ScreenText(fields[kToName]);
    return {std::move(row.from_), std::move(row.to_), row.base_, SplitNames(fields[kNames])};
  }
  row.from_.name_ = ScreenText(fields[kFromName1100]);
  row.from_.region_ = ScreenText(fields[kFromRegion1100]);
  row.to_.name_ = ScreenText(fields[kToName1100]);
  row.to_.region_ = ScreenText(fields[kToRegion1100]);
  return {std::move(row.from_), std::move(row.to_), row.base_, SplitNames(fields[kNames1100])};
}

}  // namespace

bool ReadAirways(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
                 std::string& error, Workers& workers, const ReadProgress& progress) {
  const bool named_ends = version >= kFirstVersionWithRegions;
  const std::size_t names_field = named_ends ? std::size_t{kNames1100} : std::size_t{kNames};
  const auto take = [&](const std::vector<std::string_view>& fields) {
    const auto row = ReadRow(fields, named_ends);
    if (!row) {
      tally.Unreadable();
      return;
    }
    tally.Used();
    ++data.segment_rows_;
    // The other airways are never imported: not keeping them halves the
    // memory that reading takes, and their texts are not even made.
    if (!NamesImported(fields[names_field])) return;
    if (data.segments_.size() >= kMostSegments) {
      error = path.string() + ": " + TooManyError("airway segments", kMostSegments);
      tally.stop_ = true;
      return;
    }
    // The airway files have no direction: a one-way segment becomes a link
    // both ways, as every segment does, and is counted.
    if (row->one_way_) ++data.one_way_segments_;
    data.segments_.push_back(SegmentOf(*row, fields, named_ends));
  };
  // Room for every row of the file, so that the list is never moved as it
  // grows; room not used is never touched.
  data.segments_.reserve(static_cast<std::size_t>(
      std::min<std::uintmax_t>(TextSize(path) / kRowBytesAtLeast, kMostSegments)));
  return ForEachDataRow(path, take, tally, error, progress, &workers) && !tally.stop_;
}

}  // namespace vx::nav
