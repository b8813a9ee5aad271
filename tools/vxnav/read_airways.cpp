#include "read_airways.h"

#include <algorithm>
#include <cmath>

#include "fields.h"
#include "input_limits.h"
#include "region.h"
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

std::optional<AirwayEnd> ReadEnd(const std::vector<std::string_view>& fields, std::size_t at) {
  const auto latitude = ParseDouble(fields[at + 1]);
  const auto longitude = ParseDouble(fields[at + 2]);
  if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
    return std::nullopt;
  }
  return AirwayEnd{ScreenText(fields[at]), *latitude, -*longitude, {}, EndKind::kAny, {}};
}

std::optional<AirwayEnd> ReadNamedEnd(const std::vector<std::string_view>& fields, std::size_t at) {
  const auto kind = ParseInt(fields[at + 2]);
  if (!kind) return std::nullopt;
  AirwayEnd end{ScreenText(fields[at]), 0.0, 0.0, ScreenText(fields[at + 1]), EndKind::kAny, {}};
  switch (*kind) {
    case kFixEnd:
      end.kind_ = EndKind::kFix;
      return end;
    case kNdbEnd:
      end.kind_ = EndKind::kNdb;
      return end;
    case kVhfEnd:
      end.kind_ = EndKind::kVor;
      return end;
    default:
      return std::nullopt;
  }
}

std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> split;
  std::size_t start = 0;
  for (;;) {
    const auto end = names.find(kNameSeparator, start);
    const auto name = names.substr(start, end == std::string_view::npos ? end : end - start);
    if (!name.empty()) split.push_back(ScreenText(name));
    if (end == std::string_view::npos) return split;
    start = end + 1;
  }
}

// The segment of one row, or nothing when the row cannot be read.
std::optional<SourceAirwaySegment> ReadSegment(const std::vector<std::string_view>& fields,
                                               bool named_ends, bool& one_way) {
  if (!named_ends) {
    if (fields.size() != kAirwayFieldCount) return std::nullopt;
    const auto from = ReadEnd(fields, kFromName);
    const auto to = ReadEnd(fields, kToName);
    const auto base = ParseInt(fields[kBase]);
    if (!from || !to || !base || *base < 0) return std::nullopt;
    one_way = false;
    return SourceAirwaySegment{*from, *to, *base, SplitNames(fields[kNames])};
  }
  if (fields.size() != kAirwayFieldCount1100) return std::nullopt;
  const auto from = ReadNamedEnd(fields, kFromName1100);
  const auto to = ReadNamedEnd(fields, kToName1100);
  const auto base = ParseInt(fields[kBase1100]);
  const auto direction = fields[kDirection1100];
  if (!from || !to || !base || *base < 0 ||
      (direction != kBothWays && direction != kForward && direction != kBackward)) {
    return std::nullopt;
  }
  one_way = direction != kBothWays;
  return SourceAirwaySegment{*from, *to, *base, SplitNames(fields[kNames1100])};
}

}  // namespace

bool ReadAirways(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
                 std::string& error, Workers& workers, const ReadProgress& progress) {
  const bool named_ends = version >= kFirstVersionWithRegions;
  const auto take = [&](const std::vector<std::string_view>& fields) {
    bool one_way = false;
    auto segment = ReadSegment(fields, named_ends, one_way);
    if (!segment) {
      tally.Unreadable();
      return;
    }
    tally.Used();
    ++data.segment_rows_;
    // The other airways are never imported: not keeping them halves the
    // memory that reading takes.
    if (!NamesImportedAirway(*segment)) return;
    if (data.segments_.size() >= kMostSegments) {
      error = path.string() + ": " + TooManyError("airway segments", kMostSegments);
      tally.stop_ = true;
      return;
    }
    // The airway files have no direction: a one-way segment becomes a link
    // both ways, as every segment does, and is counted.
    if (one_way) ++data.one_way_segments_;
    data.segments_.push_back(std::move(*segment));
  };
  // Room for every row of the file, so that the list is never moved as it
  // grows; room not used is never touched.
  data.segments_.reserve(static_cast<std::size_t>(
      std::min<std::uintmax_t>(TextSize(path) / kRowBytesAtLeast, kMostSegments)));
  return ForEachDataRow(path, take, tally, error, progress, &workers) && !tally.stop_;
}

}  // namespace vx::nav
