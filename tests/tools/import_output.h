#pragma once
// Reads back what an import wrote, through the library codecs, and describes
// it in readable lines for the tests.

#include <filesystem>
#include <string>
#include <vector>

#include "library/intersection_record.h"
#include "library/jet_line.h"
#include "library/victor_link_line.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"

namespace vx::nav::testing {

class ImportOutput {
 public:
  explicit ImportOutput(const std::filesystem::path& folder);

  long VorCount() const;
  long WaypointCount() const;
  long IntersectionCount() const;
  library::VorRecord Vor(long number) const;
  library::WaypointRecord Waypoint(long index) const;  // 1 = library number 1501
  library::IntersectionRecord Intersection(long number) const;
  // Library number of the VOR with this identifier, 0 when none.
  int VorNumber(const std::string& ident) const;

  // The Victor block of a VOR as the loader reads it: from its index position
  // up to the first line of at most two characters.
  std::vector<library::VictorLink> VictorBlock(long vor) const;
  std::vector<library::JetLink> JetLine(long vor) const;

  // "BBB V1 6000 FIXAA FIXAB" per link, names in place of numbers.
  std::vector<std::string> DescribeVictor(const std::string& ident) const;
  // "CCC J10" per entry.
  std::vector<std::string> DescribeJet(const std::string& ident) const;

  const std::string& File(const std::string& name) const;
  static std::string ReadFile(const std::filesystem::path& path);

 private:
  std::string VorName(int number) const;
  std::string IntersectionName(int number) const;

  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> files_;
};

// Every file of the output, by name, for comparing two runs.
std::vector<std::pair<std::string, std::string>> AllFiles(const std::filesystem::path& folder);
// The same without the data-cycle file, which names the input files, and the
// region file, which only the later formats fill.
std::vector<std::pair<std::string, std::string>> LibraryFiles(const std::filesystem::path& folder);

// A fresh, empty folder for the running test, removed when it goes. Named
// after the process and the test, so tests may run side by side.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vx::nav::testing
