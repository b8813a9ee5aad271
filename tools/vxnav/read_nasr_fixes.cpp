#include <algorithm>
#include <tuple>

#include "csv_fields.h"
#include "fields.h"
#include "input_limits.h"
#include "nasr_tables.h"

namespace vx::nav {
namespace {

enum Column : std::size_t { kEffDate, kFixId, kRegion, kLatitude, kLongitude };
constexpr CsvColumn kColumns[] = {
    {"EFF_DATE"}, {"FIX_ID"}, {"ICAO_REGION_CODE"}, {"LAT_DECIMAL"}, {"LONG_DECIMAL"},
};
// Fewer bytes than a FIX_BASE row has (some 150), so that the list is
// reserved once.
constexpr std::uint64_t kRowBytesAtLeast = 100;

}  // namespace

bool ReadNasrFixes(const CsvFile& file, SourceData& data, NasrTableRead& read, std::string& error) {
  const std::size_t first = data.fixes_.size();
  data.fixes_.reserve(first + static_cast<std::size_t>(std::min<std::uint64_t>(
                                  file.size_ / kRowBytesAtLeast, kMostFixes)));
  const auto take = [&](const CsvRow& row, std::string& refused) {
    KeepEffectiveDate(row[kEffDate], read);
    SourceFix fix;
    if (!ParsePosition(row[kLatitude], row[kLongitude], "LAT_DECIMAL", "LONG_DECIMAL",
                       fix.latitude_, fix.longitude_, refused)) {
      return false;
    }
    if (data.fixes_.size() - first >= kMostFixes) {
      refused = TooManyError("fixes", kMostFixes);
      return false;
    }
    fix.name_ = ScreenText(row[kFixId]);
    fix.region_ = ScreenText(row[kRegion]);
    data.fixes_.push_back(std::move(fix));
    return true;
  };
  if (!ForEachCsvRow(file, kColumns, take, read.rows_, error)) return false;
  const auto key = [](const SourceFix& f) {
    return std::tie(f.name_, f.latitude_, f.longitude_, f.region_);
  };
  std::sort(data.fixes_.begin(), data.fixes_.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return true;
}

}  // namespace vx::nav
