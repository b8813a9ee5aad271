#include "navlog/navlog_columns.h"

#include "navlog/log_format.h"
#include "navlog/navlog_text.h"

namespace navlog {

namespace {

using Align = NavLogColumn::Align;

constexpr char kNoCourse[] = "---";

std::string DegreesOr(const std::optional<int>& d, const std::string& blank = "") {
  return Or(d, Degrees, blank);
}

std::string Airway(const NavLogLeg& leg) { return leg.airway ? leg.airway->name : ""; }
std::string Mea(const NavLogLeg& leg) {
  return leg.airway && leg.airway->mea_ft > 0 ? std::to_string(leg.airway->mea_ft) : "";
}

}  // namespace

// Two lines of at most 80 characters a leg, the paper's written-in column
// included: the times and fuel keep only the room their values need.
const std::vector<NavLogColumn>& NavLogColumns() {
  static const std::vector<NavLogColumn> columns = {
      {"Leg", 0, 0, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return std::to_string(l.number); }},
      {"From", 0, 1, 14, Align::kLeft, false, [](const NavLogLeg& l) { return l.from; }},
      {"To", 0, 1, 14, Align::kLeft, false, [](const NavLogLeg& l) { return l.to; }},
      {"Airway", 0, 1, 6, Align::kLeft, false, Airway},
      {"MEA", 0, 1, 5, Align::kRight, false, Mea},
      {"Alt", 0, 1, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.altitude_ft, AltitudeText); }},
      // Against an altitude the warnings name.
      {"", 0, 0, 1, Align::kLeft, false,
       [](const NavLogLeg& l) {
         return std::string(l.below_mea || !l.altitude_problem.empty() ? "!" : "");
       }},
      {"TC", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.true_course, kNoCourse); }},
      {"Var", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) {
         return l.true_course ? VariationText(l.whole_variation) : std::string();
       }},
      {"MC", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.magnetic_course, kNoCourse); }},
      {"WCA", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.correction, Signed); }},
      {"TH", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.true_heading); }},
      {"MH", 0, 1, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.magnetic_heading); }},
      // The second line begins at once, so that the temperature beside the
      // wind leaves room for the paper's written-in column.
      {"Freq", 1, 0, 6, Align::kLeft, false, [](const NavLogLeg& l) { return l.frequency; }},
      {"Wind", 1, 1, 7, Align::kLeft, false, [](const NavLogLeg& l) { return WindText(l.wind); }},
      {"OAT", 1, 0, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.oat_c, Signed); }},
      {"GS", 1, 0, 4, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.ground_speed, Whole); }},
      {"Dist", 1, 1, 6, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.distance); }},
      {"So far", 1, 1, 6, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.so_far); }},
      {"Remain", 1, 1, 6, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.remaining); }},
      {"ETE", 1, 1, 5, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.minutes, OneDecimal); }},
      {"So far", 1, 1, 6, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.minutes_so_far, OneDecimal); }},
      {"ETA", 1, 1, 5, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.eta, ClockText); }},
      {"Fuel", 1, 1, 5, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.fuel, OneDecimal); }},
      {"So far", 1, 1, 6, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.fuel_so_far, OneDecimal); }},
      {"ATA", 1, 1, 5, Align::kRight, true, [](const NavLogLeg&) { return std::string(5, '_'); },
       true},
  };
  return columns;
}

std::string LegNote(const NavLogLeg& leg) {
  if (!leg.outcome || *leg.outcome == WindSolution::Outcome::kFlown) return "";
  return *leg.outcome == WindSolution::Outcome::kWindExceedsAirspeed ? "wind exceeds airspeed"
                                                                     : "wind equals airspeed";
}

std::vector<std::string> NavLogCells(const NavLogLeg& leg) {
  std::vector<std::string> cells;
  for (const NavLogColumn& column : NavLogColumns()) cells.push_back(column.value(leg));
  return cells;
}

}  // namespace navlog
