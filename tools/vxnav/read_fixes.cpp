#include "read_fixes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fields.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

constexpr std::size_t kFixFieldCount = 3;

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
  if (!ForEachDataRow(path, take, error, progress)) return false;
  const auto key = [](const SourceFix& f) { return std::tie(f.name_, f.latitude_, f.longitude_); };
  std::sort(data.fixes_.begin(), data.fixes_.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return true;
}

}  // namespace vx::nav
