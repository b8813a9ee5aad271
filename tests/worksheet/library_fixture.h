#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"
#include "pc/machine.h"
#include "support/test_machine.h"

namespace worksheet_testing {

// The process's working folder is the machine's current directory: a test
// that puts library files there works in a folder of its own.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_;
};

struct Vor {
  std::string ident, name, city, state;
  float lat, lon;
  bool dme = true;
};

struct Waypoint {
  std::string name12, ident, full_ident, long_name, city, state;
  float lat, lon;
  std::string frequency = "";
};

struct Intersection {
  std::string name;
  float lat, lon;
};

std::string VorFile(const std::vector<Vor>& vors);
std::string VorNameFile(const std::vector<Vor>& vors);
std::string WaypointFile(const std::vector<Waypoint>& waypoints);
std::string IntersectionFile(const std::vector<Intersection>& intersections);

// A small library around Seattle and San Francisco: the current directory
// holds the VOR, VOR name, user waypoint and intersection files; drive D:
// (the folder "data") the waypoint file.
//   VORs: 1 SEA, 2 OAK, 3 SFO
//   waypoints: 1501 KSEA, 1502 KSFO, 1503 KPDX, 1504 BTG (a VOR, 116.60), 1505 SEATTLE
//   BOEING (BFI)
//   user waypoints: 4501 HOM
//   intersections: 6001 ALDER, 6002 BASER
std::vector<Vor> SampleVors();
std::vector<Waypoint> SampleWaypoints();
std::vector<Waypoint> SampleUserWaypoints();
std::vector<Intersection> SampleIntersections();

// Writes the sample library into the folder (the waypoint file into its
// folder "data", for drive D:).
void WriteSampleLibrary(const testing_support::TempDir& dir);

}  // namespace worksheet_testing
