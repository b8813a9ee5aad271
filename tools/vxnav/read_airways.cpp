#include "read_airways.h"

#include <cmath>

#include "fields.h"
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

constexpr char kNameSeparator = '-';


std::optional<AirwayEnd> ReadEnd(const std::vector<std::string_view>& fields, std::size_t at) {
  const auto latitude = ParseDouble(fields[at + 1]);
  const auto longitude = ParseDouble(fields[at + 2]);
  if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
    return std::nullopt;
  }
  return AirwayEnd{ScreenText(fields[at]), *latitude, -*longitude};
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

}  // namespace

bool ReadAirways(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
                 std::string& error, const ReadProgress& progress) {
  const auto take = [&](const std::vector<std::string_view>& fields) {
    if (fields.size() != kAirwayFieldCount) {
      ++unreadable_rows;
      return;
    }
    const auto from = ReadEnd(fields, kFromName);
    const auto to = ReadEnd(fields, kToName);
    const auto base = ParseInt(fields[kBase]);
    if (!from || !to || !base || *base < 0) {
      ++unreadable_rows;
      return;
    }
    ++data.segment_rows_;
    SourceAirwaySegment segment{*from, *to, *base, SplitNames(fields[kNames])};
    // The other airways are never imported: not keeping them halves the
    // memory that reading takes.
    if (NamesImportedAirway(segment)) data.segments_.push_back(std::move(segment));
  };
  return ForEachDataRow(path, take, error, progress);
}

}  // namespace vx::nav
