#include "read_sources.h"

#include <algorithm>

#include "read_airports.h"
#include "read_airways.h"
#include "read_fixes.h"
#include "read_nav.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

using Reader = bool (*)(const std::filesystem::path&, SourceData&, int&, std::string&,
                        const ReadProgress&);

struct SourceFile {
  std::string_view base_;
  Reader read_;
  int ReadStats::*unreadable_;
  std::string_view what_;
};

constexpr SourceFile kSourceFiles[] = {
    {"nav.dat", ReadNav, &ReadStats::unreadable_nav_rows_, "VORs and NDBs"},
    {"fix.dat", ReadFixes, &ReadStats::unreadable_fix_rows_, "fixes"},
    {"awy.dat", ReadAirways, &ReadStats::unreadable_airway_rows_, "airway segments"},
    {"apt.dat", ReadAirports, &ReadStats::unreadable_airport_rows_, "airports"},
};

constexpr std::uintmax_t kPercent = 100;

}  // namespace

bool ReadSources(const std::filesystem::path& folder, std::ostream& progress, SourceData& data,
                 ReadStats& stats, std::string& error, ProgressLine* line) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) {
    error = "input folder " + folder.string() + " does not exist";
    return false;
  }
  for (const auto& source : kSourceFiles) {
    const auto path = FindInputFile(folder, source.base_);
    if (!path) {
      error = "missing input file: " + (folder / source.base_).string() + " (or " +
              std::string(source.base_) + ".gz)";
      return false;
    }
    progress << "vxnav: reading " << path->string() << " (" << source.what_ << ")\n";
    std::error_code unknown_size;
    const auto size = std::filesystem::file_size(*path, unknown_size);
    const std::string file = path->filename().string();
    ReadProgress read_progress;
    if (line && !unknown_size && size > 0) {
      read_progress = [&](long bytes_read) {
        line->Show(file, static_cast<int>(std::min<std::uintmax_t>(
                             kPercent, static_cast<std::uintmax_t>(bytes_read) * kPercent / size)));
      };
    }
    const bool read = source.read_(*path, data, stats.*source.unreadable_, error, read_progress);
    if (line) line->Clear();
    if (!read) return false;
  }
  progress << "vxnav: read " << data.vors_.size() << " VORs, " << data.ndbs_.size() << " NDBs, "
           << data.fixes_.size() << " fixes, " << data.segment_rows_ << " airway segments, "
           << data.airports_.size() << " airports\n";
  return true;
}

}  // namespace vx::nav
