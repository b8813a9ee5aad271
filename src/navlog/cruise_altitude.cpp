#include "navlog/cruise_altitude.h"

#include <algorithm>

namespace navlog {

namespace {

constexpr int kVfrRuleAbove = 3000;
constexpr int kLastRvsmLevel = 41000;
constexpr int kFirstHighEastbound = 45000, kFirstHighWestbound = 43000;
constexpr int kHighStep = 4000;
constexpr int kSearchStep = 100;
constexpr int kHighestSearched = 60000;

bool Eastbound(int magnetic_course) { return magnetic_course % 360 < 180; }

bool Fits(int feet, bool eastbound, FlightRules rules) {
  int thousands = feet / 1000;
  bool odd = thousands % 2 == 1;
  if (rules == FlightRules::kVfr)
    return feet > kVfrRuleAbove && feet < kFlightLevelsFrom && feet % 1000 == 500 &&
           odd == eastbound;
  if (feet <= kLastRvsmLevel) return feet > 0 && feet % 1000 == 0 && odd == eastbound;
  int first = eastbound ? kFirstHighEastbound : kFirstHighWestbound;
  return feet >= first && (feet - first) % kHighStep == 0;
}

// The nearest altitude the rules take for the course, below or above
// (step -100 or 100); 0 for none.
int Nearest(int feet, int step, bool eastbound, FlightRules rules) {
  for (int f = feet + step; f > 0 && f <= kHighestSearched; f += step)
    if (Fits(f, eastbound, rules)) return f;
  return 0;
}

std::string Course(int magnetic_course) {
  std::string d = std::to_string(magnetic_course);
  return "MC " + std::string(3 - std::min<size_t>(3, d.size()), '0') + d;
}

}  // namespace

bool CruisingRuleApplies(int feet, FlightRules rules) {
  return rules == FlightRules::kIfr || feet > kVfrRuleAbove;
}

bool IsCruisingAltitude(int feet, int magnetic_course, FlightRules rules) {
  return !CruisingRuleApplies(feet, rules) || Fits(feet, Eastbound(magnetic_course), rules);
}

std::string CruisingAltitudeProblem(int feet, int magnetic_course, FlightRules rules) {
  if (IsCruisingAltitude(feet, magnetic_course, rules)) return "";
  std::string rules_text = FlightRulesText(rules);
  if (rules == FlightRules::kVfr && feet >= kFlightLevelsFrom)
    return AltitudeText(feet) + " is in class A airspace (FL180 and up): IFR only";
  bool east = Eastbound(magnetic_course);
  std::string what = Fits(feet, !east, rules) ? (east ? "westbound" : "eastbound")
                                              : "no " + rules_text + " cruising altitude";
  std::string wants;
  for (int step : {-kSearchStep, kSearchStep}) {
    int f = Nearest(feet, step, east, rules);
    if (f == 0) continue;
    wants += (wants.empty() ? "" : " or ") + AltitudeText(f);
  }
  return AltitudeText(feet) + " is " + what + "; " + Course(magnetic_course) + " wants " + wants +
         " (" + rules_text + ")";
}

}  // namespace navlog
