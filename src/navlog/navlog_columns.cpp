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

const std::vector<NavLogColumn>& NavLogColumns() {
  static const std::vector<NavLogColumn> columns = {
      {"Leg", 0, 0, 3, Align::kRight, false,
       [](const NavLogLeg& l) { return std::to_string(l.number); }},
      {"From", 0, 1, 14, Align::kLeft, false, [](const NavLogLeg& l) { return l.from; }},
      {"To", 0, 1, 14, Align::kLeft, false, [](const NavLogLeg& l) { return l.to; }},
      {"Airway", 0, 1, 6, Align::kLeft, false, Airway},
      {"MEA", 0, 1, 5, Align::kRight, false, Mea},
      {"TC", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.true_course, kNoCourse); }},
      {"Var", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) {
         return l.true_course ? VariationText(l.whole_variation) : std::string();
       }},
      {"MC", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.magnetic_course, kNoCourse); }},
      {"WCA", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.correction, Signed); }},
      {"TH", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.true_heading); }},
      {"MH", 0, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return DegreesOr(l.magnetic_heading); }},
      {"Wind", 1, 4, 7, Align::kLeft, false, [](const NavLogLeg& l) { return WindText(l.wind); }},
      {"GS", 1, 0, 5, Align::kRight, false,
       [](const NavLogLeg& l) { return Or(l.ground_speed, Whole); }},
      {"Dist", 1, 0, 7, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.distance); }},
      {"So far", 1, 0, 8, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.so_far); }},
      {"Remain", 1, 0, 8, Align::kRight, false,
       [](const NavLogLeg& l) { return OneDecimal(l.remaining); }},
      {"ETE", 1, 0, 7, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.minutes, OneDecimal); }},
      {"So far", 1, 0, 8, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.minutes_so_far, OneDecimal); }},
      {"Fuel", 1, 0, 7, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.fuel, OneDecimal); }},
      {"So far", 1, 0, 8, Align::kRight, true,
       [](const NavLogLeg& l) { return Or(l.fuel_so_far, OneDecimal); }},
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
