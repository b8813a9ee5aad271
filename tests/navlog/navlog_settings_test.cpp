#include "navlog/navlog_settings.h"

#include <gtest/gtest.h>

namespace {

using navlog::NavlogSettings;
using navlog::RoutePoint;

// Five points, four legs: A-B-C-D-E.
std::vector<RoutePoint> Route(const std::string& names = "ABCDE") {
  std::vector<RoutePoint> route;
  for (char c : names) {
    RoutePoint p;
    p.name = p.ident = std::string(1, c);
    p.latitude = 47 + (c - 'A') * 0.1;  // each letter a place of its own
    p.longitude = -122;
    route.push_back(p);
  }
  return route;
}

bool Set(NavlogSettings& s, const std::string& name, const std::string& value,
         const std::vector<RoutePoint>& route = Route()) {
  std::string error;
  bool ok = navlog::SetNavlogSetting(s, name, value, route, error);
  EXPECT_TRUE(ok) << name << "=" << value << ": " << error;
  return ok;
}

TEST(NavlogSettings, SetTakesEveryValueThePilotTypes) {
  NavlogSettings s;
  for (auto [name, value] : {std::pair{"tas", "120"},
                             {"WIND", "270/25"},
                             {"fuel", "9.5"},
                             {"onboard", "40"},
                             {"reserve", "30"},
                             {"date", "2026-12-25"},
                             {"wind.3", "300/40"},
                             {"wind.4", "360/0"},
                             {"alt", "FL085"},
                             {"alt.2", "10500"},
                             {"rules", "IFR"},
                             {"dep", "1430Z"}})
    Set(s, name, value);
  std::vector<RoutePoint> r = Route();
  EXPECT_EQ(s.true_airspeed, 120);
  EXPECT_EQ(s.wind, (navlog::Wind{270, 25}));
  EXPECT_EQ(s.fuel_per_hour, 9.5f);
  EXPECT_EQ(s.fuel_on_board, 40);
  EXPECT_EQ(s.reserve_minutes, 30);
  EXPECT_EQ(s.date, (navlog::FlightDate{2026, 12, 25}));
  EXPECT_EQ(s.WindOfLeg(r[2], r[3]), (navlog::Wind{300, 40}));
  EXPECT_EQ(s.WindOfLeg(r[1], r[2]), (navlog::Wind{270, 25}));
  EXPECT_EQ(s.altitude_ft, 8500);
  EXPECT_EQ(navlog::LegCruiseAltitude(s, r[1], r[2]), 10500);
  EXPECT_EQ(navlog::LegCruiseAltitude(s, r[0], r[1]), 8500);
  EXPECT_EQ(s.rules, navlog::FlightRules::kIfr);
  EXPECT_EQ(s.departure, 14 * 60 + 30);
  Set(s, "dep", "06:05");
  EXPECT_EQ(s.departure, 6 * 60 + 5);

  Set(s, "wind.3", "route");
  Set(s, "alt.2", "route");
  Set(s, "date", "today");
  Set(s, "alt", "none");
  Set(s, "dep", "none");
  EXPECT_EQ(s.WindOfLeg(r[2], r[3]), (navlog::Wind{270, 25}));
  EXPECT_EQ(navlog::LegCruiseAltitude(s, r[1], r[2]), std::nullopt);
  EXPECT_FALSE(s.date);
  EXPECT_FALSE(s.departure);
  EXPECT_EQ(s.legs.size(), 1u);  // leg 4's wind; the emptied ones are gone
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
      {"wind.0", "270/10", "wind.0: the route has 4 legs"},
      {"wind.5", "270/10", "wind.5: the route has 4 legs"},
      {"alt.7", "6500", "alt.7: the route has 4 legs"},
      {"wind.2", "fast", "wind.2 takes DIR/SPEED"},
      {"alt", "FL85", "alt takes feet"},
      {"alt", "60100", "alt takes feet"},
      {"alt", "high", "alt takes feet"},
      {"rules", "svfr", "rules takes vfr or ifr"},
      {"dep", "2460", "dep takes a time UTC"},
      {"dep", "14.30", "dep takes a time UTC"},
      {"fuel", "-1", "fuel takes a burn an hour"},
      {"onboard", "lots", "onboard takes fuel on board"},
      {"reserve", "45.5", "reserve takes minutes"},
      {"date", "2026-02-29", "date takes YYYY-MM-DD"},
      {"date", "25.12.2026", "date takes YYYY-MM-DD"},
  };
  for (const Case& c : cases) {
    NavlogSettings s;
    std::string error;
    EXPECT_FALSE(navlog::SetNavlogSetting(s, c.name, c.value, Route(), error))
        << c.name << "=" << c.value;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(s, NavlogSettings{});
  }
  NavlogSettings s;
  std::string error;
  EXPECT_FALSE(navlog::SetNavlogSetting(s, "wind.7", "200/10", Route("AB"), error));
  EXPECT_EQ(error, "wind.7: the route has 1 leg");
  EXPECT_FALSE(navlog::SetNavlogSetting(s, "alt.1", "6500", Route("A"), error));
  EXPECT_EQ(error, "alt.1: the route has no legs");
  EXPECT_TRUE(navlog::SetNavlogSetting(s, "alt", "FL085", error));  // no route needed
  EXPECT_FALSE(navlog::SetNavlogSetting(s, "wind.1", "200/10", error));
  EXPECT_TRUE(navlog::IsNavlogSetting("wind.12"));
  EXPECT_TRUE(navlog::IsNavlogSetting("ALT.3"));
  EXPECT_FALSE(navlog::IsNavlogSetting("wind."));
  EXPECT_FALSE(navlog::IsNavlogSetting("spacing"));
}

TEST(NavlogSettings, ValuesReadBackAsSetTakesThem) {
  NavlogSettings s;
  Set(s, "tas", "120");
  Set(s, "wind.3", "300/40");
  Set(s, "alt", "FL210");
  Set(s, "dep", "14:30");
  std::string error;
  auto value = [&](const char* name) {
    return navlog::NavlogSettingValue(s, name, Route(), error).value_or("?" + error);
  };
  EXPECT_EQ(value("tas"), "120");
  EXPECT_EQ(value("wind.3"), "300/40");
  EXPECT_EQ(value("wind.2"), "route");
  EXPECT_EQ(value("alt"), "FL210");
  EXPECT_EQ(value("alt.1"), "route");
  EXPECT_EQ(value("dep"), "1430Z");
  EXPECT_EQ(value("rules"), "vfr");
  EXPECT_EQ(value("date"), "today");
  EXPECT_EQ(value("wind.9"), "?wind.9: the route has 4 legs");
  // The list: every setting, and each leg's own beside them.
  std::vector<std::string> names;
  for (const auto& line : navlog::NavlogSettingLines(s, Route())) names.push_back(line.name);
  EXPECT_EQ(names, (std::vector<std::string>{"tas", "wind", "wind.3", "alt", "rules", "dep", "fuel",
                                             "onboard", "reserve", "date"}));
}

TEST(NavlogSettings, ALegsOwnSettingsStayWithItsTwoPoints) {
  NavlogSettings s;
  Set(s, "wind.3", "300/40");  // C-D
  Set(s, "alt.3", "5500");
  Set(s, "wind.1", "090/10");  // A-B
  // A point put in front: C-D is leg 4 now, and keeps its settings.
  std::vector<RoutePoint> longer = Route("XABCDE");
  EXPECT_EQ(s.WindOfLeg(longer[3], longer[4]), (navlog::Wind{300, 40}));
  EXPECT_EQ(navlog::LegCruiseAltitude(s, longer[3], longer[4]), 5500);
  EXPECT_TRUE(navlog::StaleLegSettings(s, longer).empty());
  // Turned round, no leg of it is A-B or C-D any more.
  std::vector<RoutePoint> reversed = Route("EDCBA");
  std::vector<navlog::LegSetting> stale = navlog::StaleLegSettings(s, reversed);
  ASSERT_EQ(stale.size(), 2u);
  EXPECT_EQ(navlog::DroppedLegsNote(stale),
            "leg winds and altitudes dropped: 3 C-D, 1 A-B (the route changed)");
  EXPECT_TRUE(navlog::WithoutStaleLegSettings(s, reversed).legs.empty());
  // B taken out: A-B is gone, C-D stays (as leg 2 now).
  std::vector<RoutePoint> shorter = Route("ACDE");
  NavlogSettings kept = navlog::WithoutStaleLegSettings(s, shorter);
  ASSERT_EQ(kept.legs.size(), 1u);
  EXPECT_EQ(kept.legs[0].number, 2);
  EXPECT_EQ(navlog::DroppedLegsNote(navlog::StaleLegSettings(s, shorter)),
            "leg winds dropped: 1 A-B (the route changed)");
  EXPECT_EQ(navlog::DroppedLegsNote({}), "");
}

TEST(NavlogSettings, BytesRoundTripAndDamagedBytesGiveTheDefaults) {
  NavlogSettings s;
  s.true_airspeed = 135;
  s.wind = {250, 18};
  s.fuel_per_hour = 9.3f;
  s.fuel_on_board = 48;
  s.reserve_minutes = 30;
  s.date = navlog::FlightDate{2028, 2, 29};
  Set(s, "wind.1", "300/40");
  Set(s, "alt.4", "FL350");
  Set(s, "alt", "4500");
  Set(s, "rules", "ifr");
  Set(s, "dep", "2359Z");
  std::vector<uint8_t> bytes = navlog::EncodeNavlogSettings(s);
  EXPECT_EQ(navlog::DecodeNavlogSettings(bytes, Route()), s);

  EXPECT_EQ(navlog::DecodeNavlogSettings({}, Route()), NavlogSettings{});
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_EQ(navlog::DecodeNavlogSettings(cut, Route()), NavlogSettings{});
  std::vector<uint8_t> other_version = bytes;
  other_version[0] = 3;
  EXPECT_EQ(navlog::DecodeNavlogSettings(other_version, Route()), NavlogSettings{});
  std::vector<uint8_t> bad_day = bytes;
  bad_day[20] = 30;  // the day of 2028-02-30
  NavlogSettings read = navlog::DecodeNavlogSettings(bad_day, Route());
  EXPECT_FALSE(read.date);
  EXPECT_EQ(read.true_airspeed, 135);
}

TEST(NavlogSettings, AnOlderBlocksLegWindsGoOnTheLegsOfTheRoute) {
  // Version 1: the settings up to the date, then leg 2's wind by number.
  std::vector<uint8_t> v1 = {1,    120, 0, 14, 1, 25, 0, 0, 0, 0x18, 0x41, 0,  0, 0x20,
                             0x42, 45,  0, 0,  0, 0,  0, 1, 2, 44,   1,    40, 0};
  NavlogSettings read = navlog::DecodeNavlogSettings(v1, Route());
  std::vector<RoutePoint> r = Route();
  EXPECT_EQ(read.true_airspeed, 120);
  EXPECT_EQ(read.wind, (navlog::Wind{270, 25}));
  EXPECT_EQ(read.fuel_per_hour, 9.5f);
  EXPECT_EQ(read.WindOfLeg(r[1], r[2]), (navlog::Wind{300, 40}));
  EXPECT_EQ(read.WindOfLeg(r[2], r[3]), (navlog::Wind{270, 25}));
  EXPECT_FALSE(read.altitude_ft);
}

}  // namespace
