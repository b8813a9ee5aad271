#pragma once
#include <optional>
#include <string>
#include <vector>

namespace route {

// The rules a flight is flown by: visual or instrument.
enum class FlightRules { kVfr, kIfr };

// What kind of point it is, as the route files tell them apart.
enum class PointKind { kAirport, kVor, kNdb, kOther, kFix, kUser };

// The figures of the leg that ends at a point, where a log has worked them.
struct LegFigures {
  double distance_nm = 0;
  // None on a leg of no length.
  std::optional<int> true_course, magnetic_course;  // whole degrees 001..360
  std::optional<int> altitude_ft{};                 // the cruise altitude, where one is set
  bool operator==(const LegFigures&) const = default;
};

struct Point {
  std::string ident;  // KSEA, SEA, ALDER; empty for a point of no library entry
  std::string name;   // the name a worksheet row shows ("SEATTLE SEA")
  PointKind kind = PointKind::kUser;
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // east positive, as the files have it
  // The airway that leads to this point from the one before ("V23"), with
  // the MEA of its segment in feet (0 on a Jet route); empty: direct.
  std::string airway;
  int airway_mea_ft = 0;
  std::string region{};  // the ICAO region ("K1"); empty where unknown
  // Whether following that airway from where it was joined on to the next
  // point passes this one anyway: a route string may leave it out
  // ("SEA V23 BTG" for SEA, MCKEN, ..., BTG).
  bool airway_passes = false;
  std::optional<LegFigures> leg{};  // of the leg ending here
  // False for a point a plan names only by identifier, kind and region
  // (the simulator's EFB plans): its latitude and longitude are 0 then.
  bool has_position = true;
  // A VOR's frequency ("116.80", MHz) or an NDB's ("396", kHz); empty for none.
  std::string frequency{};
  bool operator==(const Point&) const = default;
};

// One route: what the rows become for every file, string and log, and what
// every reader gives back.
struct Route {
  std::vector<Point> points;
  // The AIRAC cycle of the library the route is made with ("2013.10", as the
  // data-cycle file has it); empty when unknown.
  std::string cycle{};
  // As the log's rules setting has it, or a plan's FPType.
  FlightRules rules = FlightRules::kVfr;
  bool operator==(const Route&) const = default;
};

}  // namespace route
