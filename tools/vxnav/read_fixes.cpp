#include "read_fixes.h"

#include <algorithm>
#include <cmath>

#include "fields.h"
#include "input_limits.h"
#include "sort_records.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

enum FixField : std::size_t {
  kLatitude,
  kLongitude,
  kName,
  kTerminal1101,  // "ENRT", or the airport of the terminal area
  kRegion1101,
};
constexpr std::size_t kFields600 = 3;
// 1101 adds the terminal area and the region and may add the waypoint type;
// 1200 always has the type and may add a spoken name.
constexpr std::size_t kFieldsAtLeast1101 = 5;
constexpr int kFirstVersionWithRegions = 1101;
constexpr std::string_view kEnroute = "ENRT";
// Fewer text bytes than a fix row has (they run to about 30), so that the
// list is reserved once; room not used is never touched.
constexpr std::uintmax_t kRowBytesAtLeast = 20;

}  // namespace

bool ReadFixes(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
               std::string& error, Workers& workers, const ReadProgress& progress) {
  const bool has_regions = version >= kFirstVersionWithRegions;
  const auto take = [&](const std::vector<std::string_view>& fields) {
    if (has_regions ? fields.size() < kFieldsAtLeast1101 : fields.size() != kFields600) {
      tally.Unreadable();
      return;
    }
    const auto latitude = ParseDouble(fields[kLatitude]);
    const auto longitude = ParseDouble(fields[kLongitude]);
    if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
      tally.Unreadable();
      return;
    }
    if (data.fixes_.size() >= kMostFixes) {
      error = path.string() + ": " + TooManyError("fixes", kMostFixes);
      tally.stop_ = true;
      return;
    }
    tally.Used();
    SourceFix fix{ScreenText(fields[kName]), *latitude, -*longitude, {}, true};
    if (has_regions) {
      fix.region_ = ScreenText(fields[kRegion1101]);
      fix.enroute_ = fields[kTerminal1101] == kEnroute;
    }
    data.fixes_.push_back(std::move(fix));
  };
  data.fixes_.reserve(static_cast<std::size_t>(
      std::min<std::uintmax_t>(TextSize(path) / kRowBytesAtLeast, kMostFixes)));
  if (!ForEachDataRow(path, take, tally, error, progress, &workers) || tally.stop_) return false;
  // By name, position and region; each name compared once (a tuple of them
  // compares a shared name twice).
  SortRecords(
      data.fixes_, [](const SourceFix& f) -> std::string_view { return f.name_; },
      [](const SourceFix& a, const SourceFix& b) {
        if (const int name = a.name_.compare(b.name_); name != 0) return name < 0;
        if (a.latitude_ != b.latitude_) return a.latitude_ < b.latitude_;
        if (a.longitude_ != b.longitude_) return a.longitude_ < b.longitude_;
        return a.region_ < b.region_;
      });
  return true;
}

}  // namespace vx::nav
