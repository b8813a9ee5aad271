#include "library_fixture.h"

#include "library/intersection_record.h"
#include "library/vor_name_record.h"

namespace worksheet_testing {

std::string VorFile(const std::vector<Vor>& vors) {
  std::string bytes;
  for (const Vor& v : vors) {
    vx::library::VorRecord r;
    r.ident_ = v.ident;
    r.latitude_ = v.lat;
    r.longitude_ = v.lon;
    r.has_dme_ = v.dme;
    bytes += vx::library::EncodeVorRecord(r);
  }
  return bytes;
}

std::string VorNameFile(const std::vector<Vor>& vors) {
  std::string bytes;
  for (const Vor& v : vors) {
    vx::library::VorNameRecord r;
    r.name_ = v.name;
    r.city_ = v.city;
    r.state_ = v.state;
    bytes += vx::library::EncodeVorNameRecord(r);
  }
  return bytes;
}

std::string WaypointFile(const std::vector<Waypoint>& waypoints) {
  std::string bytes;
  for (const Waypoint& w : waypoints) {
    vx::library::WaypointRecord r;
    r.name_ = w.name12;
    r.ident_ = w.ident;
    r.full_ident_ = w.full_ident;
    r.long_name_ = w.long_name;
    r.city_ = w.city;
    r.state_ = w.state;
    r.latitude_ = w.lat;
    r.longitude_ = w.lon;
    r.frequency_ = w.frequency;
    bytes += vx::library::EncodeWaypointRecord(r);
  }
  return bytes;
}

std::string IntersectionFile(const std::vector<Intersection>& intersections) {
  std::string bytes;
  for (const Intersection& i : intersections) {
    vx::library::IntersectionRecord r;
    r.name_ = i.name;
    r.latitude_ = i.lat;
    r.longitude_ = i.lon;
    bytes += vx::library::EncodeIntersectionRecord(r);
  }
  return bytes;
}

std::vector<Vor> SampleVors() {
  return {{"SEA", "SEATTLE VORTAC", "SEATTLE", "WA", 47.4354F, 122.3097F},
          {"OAK", "OAKLAND VORTAC", "OAKLAND", "CA", 37.7259F, 122.2236F},
          {"SFO", "SAN FRANCISCO VOR", "SAN FRANCISCO", "CA", 37.6193F, 122.3738F, false}};
}

std::vector<Waypoint> SampleWaypoints() {
  return {
      {"SEATTLE-TSEA", "SEA", "KSEA", "SEATTLE-TACOMA INTL", "SEATTLE", "WA", 47.4490F, 122.3093F},
      {"SAN FRANCSFO", "SFO", "KSFO", "SAN FRANCISCO INTL", "SAN FRANCISCO", "CA", 37.6190F,
       122.3750F},
      {"PORTLAND PDX", "PDX", "KPDX", "PORTLAND INTL", "PORTLAND", "OR", 45.5887F, 122.5975F},
      {"BATTLE GRO/V", "BTG", "", "BATTLE GROUND VORTAC", "BATTLE GROUND", "WA", 45.7476F,
       122.5916F, "116.60"},
      {"SEATTLE BFI", "BFI", "KBFI", "BOEING FIELD/KING COUNTY INTL", "SEATTLE", "WA", 47.5300F,
       122.3020F}};
}

std::vector<Waypoint> SampleUserWaypoints() {
  return {{"HOME STRIP/O", "HOM", "", "HOME STRIP", "SALEM", "OR", 44.9000F, 123.0000F}};
}

std::vector<Intersection> SampleIntersections() {
  return {{"ALDER", 46.0F, 122.8F}, {"BASER", 42.5F, 122.9F}};
}

void WriteSampleLibrary(const testing_support::TempDir& dir) {
  dir.Write("vxvrnd.dat", VorFile(SampleVors()));
  dir.Write("vxvnrnd.dat", VorNameFile(SampleVors()));
  dir.Write("data/vxwrnd.dat", WaypointFile(SampleWaypoints()));
  dir.Write("vxurnd.dat", WaypointFile(SampleUserWaypoints()));
  dir.Write("vxirnd.dat", IntersectionFile(SampleIntersections()));
  // A library with no airways: its airway files are there, and empty.
  for (const char* name : {"vxvarl.dat", "vxva.dat", "vxjarl.dat", "vxja.dat"})
    dir.Write(std::string("data/") + name, "");
}

}  // namespace worksheet_testing
