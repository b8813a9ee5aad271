#include "read_sources.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <vector>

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

// One file being read.
struct Reading {
  const SourceFile* source_;
  std::filesystem::path path_;
  std::uintmax_t size_ = 0;  // as stored; 0 when unknown
  int percent_ = 0;          // guarded by the progress mutex
  std::string error_;
};

}  // namespace

bool ReadSources(const std::filesystem::path& folder, std::ostream& progress, SourceData& data,
                 ReadStats& stats, std::string& error, ProgressLine* line) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) {
    error = "input folder " + folder.string() + " does not exist";
    return false;
  }
  std::vector<Reading> readings;
  readings.reserve(std::size(kSourceFiles));  // the threads hold on to their element
  for (const auto& source : kSourceFiles) {
    const auto path = FindInputFile(folder, source.base_);
    if (!path) {
      error = "missing input file: " + (folder / source.base_).string() + " (or " +
              std::string(source.base_) + ".gz)";
      return false;
    }
    std::error_code unknown_size;
    const auto size = std::filesystem::file_size(*path, unknown_size);
    readings.push_back({&source, *path, unknown_size ? 0 : size, 0, {}});
  }

  // The files fill different lists of the data, so they are read at once,
  // each on a thread of its own: reading is most of an import's time.
  std::mutex progress_mutex;
  const auto show_progress = [&](Reading& reading, long bytes_read) {
    const std::lock_guard lock(progress_mutex);
    reading.percent_ = reading.size_ == 0
                           ? 0
                           : static_cast<int>(std::min<std::uintmax_t>(
                                 kPercent, static_cast<std::uintmax_t>(bytes_read) * kPercent /
                                               reading.size_));
    // The line follows the file that is furthest behind.
    const auto behind = std::min_element(readings.begin(), readings.end(),
                                         [](const Reading& a, const Reading& b) {
                                           return a.percent_ < b.percent_;
                                         });
    line->Show(behind->path_.filename().string(), behind->percent_);
  };
  std::vector<std::future<bool>> reads;
  for (auto& reading : readings) {
    progress << "vxnav: reading " << reading.path_.string() << " (" << reading.source_->what_
             << ")\n";
    ReadProgress read_progress;
    if (line) read_progress = [&, at = &reading](long bytes_read) { show_progress(*at, bytes_read); };
    reads.push_back(std::async(std::launch::async, [&, at = &reading, read_progress] {
      return at->source_->read_(at->path_, data, stats.*at->source_->unreadable_, at->error_,
                                read_progress);
    }));
  }
  bool all_read = true;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    if (!reads[i].get() && all_read) {
      error = readings[i].error_;  // the first file's error, in the files' order
      all_read = false;
    }
  }
  if (line) line->Clear();
  if (!all_read) return false;
  progress << "vxnav: read " << data.vors_.size() << " VORs, " << data.ndbs_.size() << " NDBs, "
           << data.fixes_.size() << " fixes, " << data.segment_rows_ << " airway segments, "
           << data.airports_.size() << " airports\n";
  return true;
}

}  // namespace vx::nav
