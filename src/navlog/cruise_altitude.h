#pragma once
#include <string>

#include "navlog/navlog_values.h"

namespace navlog {

// The cruising altitudes of 14 CFR 91.159 (VFR, more than 3,000 ft above
// the surface and below 18,000 ft) and 91.179 (IFR) by magnetic course:
// 000-179 odd thousands, 180-359 even thousands, plus 500 under VFR; IFR
// odd or even flight levels up to FL410 (RVSM), every 4,000 ft above it.
// The log knows no terrain, so the altitude stands for the height above it.

// Whether the rules ask anything of an altitude: VFR not at 3,000 ft and
// below.
bool CruisingRuleApplies(int feet, FlightRules rules);
bool IsCruisingAltitude(int feet, int magnetic_course, FlightRules rules);

// "7500 is eastbound; MC 182 wants 6500 or 8500 (VFR)"; "" for an altitude
// the rules take, or one they ask nothing of.
std::string CruisingAltitudeProblem(int feet, int magnetic_course, FlightRules rules);

}  // namespace navlog
