#include "read_fixes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fields.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

constexpr std::size_t kFixFieldCount = 3;
// Fewer text bytes than a fix row has (they run to about 30), so that the
// list is reserved once; room not used is never touched.
constexpr std::uintmax_t kRowBytesAtLeast = 20;

}  // namespace

bool ReadFixes(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
               std::string& error, const ReadProgress& progress) {
  const auto take = [&](const std::vector<std::string_view>& fields) {
    if (fields.size() != kFixFieldCount) {
      ++unreadable_rows;
      return;
    }
    const auto latitude = ParseDouble(fields[0]);
    const auto longitude = ParseDouble(fields[1]);
    if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
      ++unreadable_rows;
      return;
    }
    data.fixes_.push_back({ScreenText(fields[2]), *latitude, -*longitude});
  };
  data.fixes_.reserve(static_cast<std::size_t>(TextSize(path) / kRowBytesAtLeast));
  if (!ForEachDataRow(path, take, error, progress)) return false;
  const auto key = [](const SourceFix& f) { return std::tie(f.name_, f.latitude_, f.longitude_); };
  std::sort(data.fixes_.begin(), data.fixes_.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return true;
}

}  // namespace vx::nav
