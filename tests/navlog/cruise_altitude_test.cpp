#include "navlog/cruise_altitude.h"

#include <gtest/gtest.h>

namespace {

using navlog::FlightRules;

TEST(CruiseAltitude, TheRulesByMagneticCourseWorkedByHand) {
  constexpr FlightRules kVfr = FlightRules::kVfr, kIfr = FlightRules::kIfr;
  struct Case {
    int feet, mc;
    FlightRules rules;
    const char* problem;
  } cases[] = {
      // VFR: odd thousands + 500 on 000-179, even thousands + 500 on 180-359.
      {5500, 179, kVfr, ""},
      {5500, 180, kVfr, "5500 is eastbound; MC 180 wants 4500 or 6500 (VFR)"},
      {4500, 180, kVfr, ""},
      {4500, 359, kVfr, ""},
      {4500, 179, kVfr, "4500 is westbound; MC 179 wants 3500 or 5500 (VFR)"},
      {4500, 360, kVfr, "4500 is westbound; MC 360 wants 3500 or 5500 (VFR)"},
      {7500, 182, kVfr, "7500 is eastbound; MC 182 wants 6500 or 8500 (VFR)"},
      {6000, 90, kVfr, "6000 is no VFR cruising altitude; MC 090 wants 5500 or 7500 (VFR)"},
      {17500, 90, kVfr, ""},
      // At 3,000 ft and below the VFR rule asks nothing; just above it, the
      // nearest it takes is above.
      {3000, 90, kVfr, ""},
      {2500, 270, kVfr, ""},
      {3200, 90, kVfr, "3200 is no VFR cruising altitude; MC 090 wants 3500 (VFR)"},
      {18500, 90, kVfr, "FL185 is in class A airspace (FL180 and up): IFR only"},
      // IFR: odd thousands on 000-179, even on 180-359, low altitudes too.
      {5000, 179, kIfr, ""},
      {5000, 180, kIfr, "5000 is eastbound; MC 180 wants 4000 or 6000 (IFR)"},
      {4000, 180, kIfr, ""},
      {4000, 179, kIfr, "4000 is westbound; MC 179 wants 3000 or 5000 (IFR)"},
      {2000, 90, kIfr, "2000 is westbound; MC 090 wants 1000 or 3000 (IFR)"},
      {6500, 90, kIfr, "6500 is no IFR cruising altitude; MC 090 wants 5000 or 7000 (IFR)"},
      {35000, 90, kIfr, ""},
      {36000, 90, kIfr, "FL360 is westbound; MC 090 wants FL350 or FL370 (IFR)"},
      {41000, 270, kIfr, "FL410 is eastbound; MC 270 wants FL400 or FL430 (IFR)"},
      {45000, 90, kIfr, ""},
      {43000, 270, kIfr, ""},
      {43000, 90, kIfr, "FL430 is westbound; MC 090 wants FL410 or FL450 (IFR)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(navlog::CruisingAltitudeProblem(c.feet, c.mc, c.rules), c.problem)
        << c.feet << " MC " << c.mc;
}

TEST(CruiseAltitude, AltitudesAndClockTimesAsThePilotWritesThem) {
  EXPECT_EQ(navlog::ParseAltitude("FL085"), 8500);
  EXPECT_EQ(navlog::ParseAltitude("fl350"), 35000);
  EXPECT_EQ(navlog::ParseAltitude("6500"), 6500);
  EXPECT_EQ(navlog::ParseAltitude("6500 ft"), 6500);
  EXPECT_FALSE(navlog::ParseAltitude("FL85"));
  EXPECT_FALSE(navlog::ParseAltitude("0"));
  EXPECT_EQ(navlog::AltitudeText(8500), "8500");
  EXPECT_EQ(navlog::AltitudeText(18000), "FL180");
  EXPECT_EQ(navlog::ParseClockTime("1430Z"), 870);
  EXPECT_EQ(navlog::ParseClockTime("14:30"), 870);
  EXPECT_EQ(navlog::ParseClockTime("0000z"), 0);
  EXPECT_FALSE(navlog::ParseClockTime("2400"));
  EXPECT_FALSE(navlog::ParseClockTime("14:60"));
  EXPECT_FALSE(navlog::ParseClockTime("+430"));
  EXPECT_EQ(navlog::ClockText(24 * 60 + 20), "00:20");
}

}  // namespace
