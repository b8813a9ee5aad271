#include "read_sources.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

#include "place_airway_ends.h"
#include "read_airports.h"
#include "read_airways.h"
#include "read_fixes.h"
#include "read_nav.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

using Reader = bool (*)(const std::filesystem::path&, int, SourceData&, RowTally&, std::string&,
                        Workers&, const ReadProgress&);

struct SourceKind {
  std::string_view kind_;
  std::string_view what_;
  // Where the file may lie, first found first taken: in an installation the
  // cycle a pilot installed in Custom Data/ before X-Plane's own, as X-Plane
  // does; then the names of a plain folder. Each plain or ".gz".
  std::span<const std::string_view> places_;
  std::span<const int> versions_;
  Reader read_;
};

constexpr std::string_view kNavPlaces[] = {"Custom Data/earth_nav.dat",
                                           "Resources/default data/earth_nav.dat", "earth_nav.dat",
                                           "nav.dat"};
constexpr std::string_view kFixPlaces[] = {"Custom Data/earth_fix.dat",
                                           "Resources/default data/earth_fix.dat", "earth_fix.dat",
                                           "fix.dat"};
constexpr std::string_view kAwyPlaces[] = {"Custom Data/earth_awy.dat",
                                           "Resources/default data/earth_awy.dat", "earth_awy.dat",
                                           "awy.dat"};
constexpr std::string_view kAptPlaces[] = {
    "Global Scenery/Global Airports/Earth nav data/apt.dat",
    "Custom Scenery/Global Airports/Earth nav data/apt.dat",
    "Resources/default scenery/default apt dat/Earth nav data/apt.dat", "apt.dat"};

constexpr int kNavVersions[] = {810, 1100, 1150, 1200};
constexpr int kFixVersions[] = {600, 1101, 1200};
constexpr int kAwyVersions[] = {640, 1100};
constexpr int kAptVersions[] = {1000, 1100, 1200};

constexpr SourceKind kSourceKinds[] = {
    {"nav", "VORs and NDBs", kNavPlaces, kNavVersions, ReadNav},
    {"fix", "fixes", kFixPlaces, kFixVersions, ReadFixes},
    {"awy", "airway segments", kAwyPlaces, kAwyVersions, ReadAirways},
    {"apt", "airports", kAptPlaces, kAptVersions, ReadAirports},
};

constexpr std::uintmax_t kPercent = 100;

// One file being read.
struct Reading {
  const SourceKind* source_;
  std::filesystem::path path_;
  std::uintmax_t size_ = 0;  // as stored; 0 when unknown
  int percent_ = 0;          // guarded by the progress mutex
  std::string error_;
};

std::string VersionList(std::span<const int> versions) {
  std::string list;
  for (int version : versions) list += (list.empty() ? "" : ", ") + std::to_string(version);
  return list;
}

bool FindFile(const std::filesystem::path& folder, const SourceKind& source,
              std::filesystem::path& path, std::string& error) {
  for (const auto place : source.places_) {
    if (const auto found = FindInputFile(folder, place)) {
      path = *found;
      return true;
    }
  }
  error = "missing input file: no " + std::string(source.kind_) + ".dat or earth_" +
          std::string(source.kind_) + ".dat (plain or .gz) in " + folder.string() +
          ", nor in the places of an X-Plane installation (" + std::string(source.places_[0]) +
          ", ...)";
  return false;
}

bool CheckHeader(const std::filesystem::path& path, const SourceKind& source, InputFile& file,
                 std::string& error) {
  const FileHeader header = ReadFileHeader(path);
  file.version_ = header.version_;
  file.cycle_ = header.cycle_;
  const std::string format = std::string(source.kind_) + ".dat";
  if (header.version_ == 0) {
    error = path.string() + ": not an X-Plane " + format +
            " file: its second row names no format version (vxnav reads versions " +
            VersionList(source.versions_) + ")";
    return false;
  }
  if (std::find(source.versions_.begin(), source.versions_.end(), header.version_) ==
      source.versions_.end()) {
    error = path.string() + ": " + format + " format version " + std::to_string(header.version_) +
            " is not one vxnav reads (it reads versions " + VersionList(source.versions_) + ")";
    return false;
  }
  return true;
}

// A file with no usable row, or with more unreadable rows than read ones, is
// refused: a library built from part of it would look whole.
bool CheckRows(const std::filesystem::path& path, const SourceKind& source, const InputFile& file,
               std::string& error) {
  const RowTally& rows = file.rows_;
  if (!rows.MostlyUnreadable()) return true;
  const std::string format = std::string(source.kind_) + ".dat " + std::to_string(file.version_);
  if (rows.unreadable_ == 0) {
    error = path.string() + ": no usable row (no " + std::string(source.what_) +
            "); likely cause: the file is cut short or is not a " + std::string(source.kind_) +
            ".dat file";
    return false;
  }
  std::string lines;
  for (long line : rows.first_unreadable_)
    lines += (lines.empty() ? "" : ", ") + std::to_string(line);
  error = path.string() + ": " + std::to_string(rows.unreadable_) + " unreadable rows against " +
          std::to_string(rows.used_) + " read (the first at lines " + lines +
          "); likely cause: the rows are not in the " + format +
          " format its second row names (a file of another version, or not a " +
          std::string(source.kind_) + ".dat file)";
  return false;
}

}  // namespace

std::string DataCycleOf(const ReadStats& stats) {
  std::string oldest;
  for (const auto& file : stats.files_) {
    if (!file.cycle_.empty() && (oldest.empty() || file.cycle_ < oldest)) oldest = file.cycle_;
  }
  return oldest;
}

bool ReadSources(const std::filesystem::path& folder, std::ostream& progress, SourceData& data,
                 ReadStats& stats, std::string& error, Workers& workers, ProgressLine* line) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) {
    error = "input folder " + folder.string() + " does not exist";
    return false;
  }
  std::vector<Reading> readings;
  readings.reserve(std::size(kSourceKinds));  // the threads hold on to their element
  stats.files_.assign(std::size(kSourceKinds), {});
  for (std::size_t i = 0; i < std::size(kSourceKinds); ++i) {
    const SourceKind& source = kSourceKinds[i];
    InputFile& file = stats.files_[i];
    std::filesystem::path path;
    if (!FindFile(folder, source, path, error) || !CheckHeader(path, source, file, error)) {
      return false;
    }
    file.kind_ = source.kind_;
    file.relative_ = path.lexically_relative(folder).generic_string();
    std::error_code unknown_size;
    const auto size = std::filesystem::file_size(path, unknown_size);
    readings.push_back({&source, path, unknown_size ? 0 : size, 0, {}});
  }

  // The files fill different lists of the data, so they are read at once,
  // each as a job of the workers: reading is most of an import's time.
  std::mutex progress_mutex;
  const auto show_progress = [&](Reading& reading, long bytes_read) {
    const std::lock_guard lock(progress_mutex);
    reading.percent_ =
        reading.size_ == 0
            ? 0
            : static_cast<int>(std::min<std::uintmax_t>(
                  kPercent, static_cast<std::uintmax_t>(bytes_read) * kPercent / reading.size_));
    // The line follows the file that is furthest behind.
    const auto behind = std::min_element(
        readings.begin(), readings.end(),
        [](const Reading& a, const Reading& b) { return a.percent_ < b.percent_; });
    line->Show(behind->path_.filename().string(), behind->percent_);
  };
  std::vector<Workers::Task> reads;
  // Each read's result, in the files' order.
  std::vector<char> read_well(readings.size(), 0);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    Reading& reading = readings[i];
    InputFile& file = stats.files_[i];
    progress << "vxnav: reading " << reading.path_.string() << " (" << reading.source_->what_
             << ", version " << file.version_ << ", data cycle "
             << (file.cycle_.empty() ? "not given" : file.cycle_) << ")\n";
    ReadProgress read_progress;
    if (line)
      read_progress = [&, at = &reading](long bytes_read) { show_progress(*at, bytes_read); };
    reads.push_back(workers.Start([&, i, at = &reading, in = &file, read_progress] {
      read_well[i] = at->source_->read_(at->path_, in->version_, data, in->rows_, at->error_,
                                        workers, read_progress) &&
                     CheckRows(at->path_, *at->source_, *in, at->error_);
    }));
  }
  bool all_read = true;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    reads[i].Wait();
    if (!read_well[i] && all_read) {
      error = readings[i].error_;  // the first file's error, in the files' order
      all_read = false;
    }
  }
  if (line) line->Clear();
  if (!all_read) return false;
  PlaceAirwayEnds(data, stats.segments_without_ends_, stats.missing_ends_);
  progress << "vxnav: read " << data.vors_.size() << " VORs, " << data.ndbs_.size() << " NDBs, "
           << data.fixes_.size() << " fixes, " << data.segment_rows_ << " airway segments, "
           << data.airports_.size() << " airports\n";
  return true;
}

}  // namespace vx::nav
