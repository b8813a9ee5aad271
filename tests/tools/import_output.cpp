#include "import_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "library/data_cycle.h"
#include "library/index_record.h"
#include "library/intersection_record.h"
#include "library/library_files.h"
#include "library/record_slice.h"

namespace vx::nav::testing {
namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The data file's line starting at a 1-based byte position.
std::string_view LineAt(std::string_view data, std::size_t start) {
  if (start >= data.size()) return {};
  const auto end = data.find(library::kLineEnd, start);
  return data.substr(start, end == std::string_view::npos ? end : end - start);
}

std::size_t StartOf(const std::string& index, long vor) {
  const float position =
      library::DecodeIndexRecord(library::RecordSlice(index, library::kIndexRecordSize, vor));
  return position < 1.0F ? 0 : static_cast<std::size_t>(position) - 1;
}

}  // namespace

std::string ImportOutput::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::pair<std::string, std::string>> LibraryFiles(const std::filesystem::path& folder) {
  auto files = AllFiles(folder);
  std::erase_if(files, [](const auto& file) {
    return file.first == library::kDataCycleFileName || file.first == library::kRegionFileName;
  });
  return files;
}

std::vector<std::pair<std::string, std::string>> AllFiles(const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.emplace_back(entry.path().filename().string(), ImportOutput::ReadFile(entry.path()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

ScratchFolder::ScratchFolder(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string owner =
      test == nullptr ? "none" : std::string(test->test_suite_name()) + "." + test->name();
  path_ = std::filesystem::temp_directory_path() /
          ("vxnav-" + std::to_string(getpid()) + "-" + owner + "-" + name);
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ImportOutput::ImportOutput(const std::filesystem::path& folder)
    : folder_(folder), files_(AllFiles(folder)) {}

const std::string& ImportOutput::File(const std::string& name) const {
  for (const auto& [file, bytes] : files_) {
    if (file == name) return bytes;
  }
  throw std::runtime_error("no output file " + name);
}

long ImportOutput::VorCount() const {
  return library::RecordCount(File(std::string(library::kVorFileName)), library::kVorRecordSize);
}

long ImportOutput::WaypointCount() const {
  return library::RecordCount(File(std::string(library::kWaypointFileName)),
                              library::kWaypointRecordSize);
}

long ImportOutput::IntersectionCount() const {
  return library::RecordCount(File(std::string(library::kIntersectionFileName)),
                              library::kIntersectionRecordSize);
}

library::VorRecord ImportOutput::Vor(long number) const {
  return library::DecodeVorRecord(library::RecordSlice(File(std::string(library::kVorFileName)),
                                                       library::kVorRecordSize, number));
}

library::WaypointRecord ImportOutput::Waypoint(long index) const {
  return library::DecodeWaypointRecord(library::RecordSlice(
      File(std::string(library::kWaypointFileName)), library::kWaypointRecordSize, index));
}

library::IntersectionRecord ImportOutput::Intersection(long number) const {
  return library::DecodeIntersectionRecord(library::RecordSlice(
      File(std::string(library::kIntersectionFileName)), library::kIntersectionRecordSize, number));
}

int ImportOutput::VorNumber(const std::string& ident) const {
  for (long n = 1; n <= VorCount(); ++n) {
    if (Trimmed(Vor(n).ident_) == ident) return static_cast<int>(n);
  }
  return 0;
}

std::vector<library::VictorLink> ImportOutput::VictorBlock(long vor) const {
  const auto& data = File(std::string(library::kVictorDataFileName));
  std::size_t at = StartOf(File(std::string(library::kVictorIndexFileName)), vor);
  std::vector<library::VictorLink> links;
  while (at < data.size()) {
    const auto line = LineAt(data, at);
    if (library::IsVictorBlockEnd(line)) break;
    links.push_back(library::DecodeVictorLinkLine(line));
    at += line.size() + library::kLineEnd.size();
  }
  return links;
}

std::vector<library::JetLink> ImportOutput::JetLine(long vor) const {
  const auto& data = File(std::string(library::kJetDataFileName));
  return library::DecodeJetLine(
      LineAt(data, StartOf(File(std::string(library::kJetIndexFileName)), vor)));
}

std::string ImportOutput::VorName(int number) const {
  return number >= 1 && number <= VorCount() ? Trimmed(Vor(number).ident_)
                                             : "?" + std::to_string(number);
}

std::string ImportOutput::IntersectionName(int number) const {
  return number >= 1 && number <= IntersectionCount() ? Trimmed(Intersection(number).name_)
                                                      : "?" + std::to_string(number);
}

std::vector<std::string> ImportOutput::DescribeVictor(const std::string& ident) const {
  std::vector<std::string> lines;
  for (const auto& link : VictorBlock(VorNumber(ident))) {
    std::string line =
        VorName(link.vor_) + " V" + std::to_string(link.airway_) + " " + std::to_string(link.mea_);
    for (int fix : link.intersections_) line += " " + IntersectionName(fix);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ImportOutput::DescribeJet(const std::string& ident) const {
  std::vector<std::string> lines;
  for (const auto& link : JetLine(VorNumber(ident))) {
    lines.push_back(VorName(link.vor_) + " J" + std::to_string(link.route_));
  }
  return lines;
}

}  // namespace vx::nav::testing
