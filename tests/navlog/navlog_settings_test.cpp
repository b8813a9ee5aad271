#include "navlog/navlog_settings.h"

#include <gtest/gtest.h>

namespace {

using navlog::NavlogSettings;

TEST(NavlogSettings, SetTakesEveryValueThePilotTypes) {
  NavlogSettings s;
  std::string error;
  for (auto [name, value] : {std::pair{"tas", "120"},
                             {"WIND", "270/25"},
                             {"fuel", "9.5"},
                             {"onboard", "40"},
                             {"reserve", "30"},
                             {"date", "2026-12-25"},
                             {"wind.3", "300/40"},
                             {"wind.5", "360/0"}})
    ASSERT_TRUE(navlog::SetNavlogSetting(s, name, value, error)) << name << ": " << error;
  EXPECT_EQ(s.true_airspeed, 120);
  EXPECT_EQ(s.wind, (navlog::Wind{270, 25}));
  EXPECT_EQ(s.fuel_per_hour, 9.5f);
  EXPECT_EQ(s.fuel_on_board, 40);
  EXPECT_EQ(s.reserve_minutes, 30);
  EXPECT_EQ(s.date, (navlog::FlightDate{2026, 12, 25}));
  EXPECT_EQ(s.WindOfLeg(3), (navlog::Wind{300, 40}));
  EXPECT_EQ(s.WindOfLeg(4), (navlog::Wind{270, 25}));
  ASSERT_TRUE(navlog::SetNavlogSetting(s, "wind.3", "route", error));
  ASSERT_TRUE(navlog::SetNavlogSetting(s, "date", "today", error));
  EXPECT_EQ(s.WindOfLeg(3), (navlog::Wind{270, 25}));
  EXPECT_FALSE(s.date);
}

TEST(NavlogSettings, RefusesValuesNoSettingHoldsAndChangesNothing) {
  struct Case {
    const char *name, *value, *error;
  } cases[] = {
      {"tas", "fast", "tas takes knots 0..999 (0: none), not \"fast\""},
      {"tas", "1000", "tas takes knots"},
      {"wind", "270", "wind takes DIR/SPEED"},
      {"wind", "361/10", "wind takes DIR/SPEED"},
      {"wind", "0/10", "wind takes DIR/SPEED"},  // a wind from nowhere
      {"wind", "270/300", "wind takes DIR/SPEED"},
      {"wind.0", "270/10", "no leg 0: legs are 1..98"},
      {"wind.99", "270/10", "no leg 99"},
      {"fuel", "-1", "fuel takes a burn an hour"},
      {"onboard", "lots", "onboard takes fuel on board"},
      {"reserve", "45.5", "reserve takes minutes"},
      {"date", "2026-02-29", "date takes YYYY-MM-DD"},
      {"date", "25.12.2026", "date takes YYYY-MM-DD"},
  };
  for (const Case& c : cases) {
    NavlogSettings s;
    std::string error;
    EXPECT_FALSE(navlog::SetNavlogSetting(s, c.name, c.value, error)) << c.name << "=" << c.value;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(s, NavlogSettings{});
  }
  EXPECT_TRUE(navlog::IsNavlogSetting("wind.12"));
  EXPECT_FALSE(navlog::IsNavlogSetting("wind."));
  EXPECT_FALSE(navlog::IsNavlogSetting("spacing"));
}

TEST(NavlogSettings, BytesRoundTripAndDamagedBytesGiveTheDefaults) {
  NavlogSettings s;
  s.true_airspeed = 135;
  s.wind = {250, 18};
  s.leg_winds = {{1, {300, 40}}, {98, {10, 5}}};
  s.fuel_per_hour = 9.3f;
  s.fuel_on_board = 48;
  s.reserve_minutes = 30;
  s.date = navlog::FlightDate{2028, 2, 29};
  std::vector<uint8_t> bytes = navlog::EncodeNavlogSettings(s);
  EXPECT_EQ(navlog::DecodeNavlogSettings(bytes), s);

  EXPECT_EQ(navlog::DecodeNavlogSettings({}), NavlogSettings{});
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_EQ(navlog::DecodeNavlogSettings(cut), NavlogSettings{});
  std::vector<uint8_t> other_version = bytes;
  other_version[0] = 2;
  EXPECT_EQ(navlog::DecodeNavlogSettings(other_version), NavlogSettings{});
  std::vector<uint8_t> bad_day = bytes;
  bad_day[20] = 30;  // the day of 2028-02-30
  NavlogSettings read = navlog::DecodeNavlogSettings(bad_day);
  EXPECT_FALSE(read.date);
  EXPECT_EQ(read.true_airspeed, 135);
}

}  // namespace
