#include "routefiles/route_string.h"

#include <gtest/gtest.h>

#include "routefiles/route_word_forms.h"

namespace {

TEST(RouteString, AirwayWordsMakeARouteString) {
  EXPECT_TRUE(routefiles::IsRouteString({"KSEA", "SEA", "v23", "BTG"}));
  EXPECT_TRUE(routefiles::IsRouteString({"KSEA", "dct", "KSFO"}));
  EXPECT_TRUE(routefiles::IsRouteString({"KSEA", "J5", "KSFO"}));
  for (const char* word : {"V", "J", "VOR", "V2X", "V0", "JFK", "SEA"})
    EXPECT_FALSE(routefiles::IsAirwayWord(word)) << word;
  EXPECT_EQ(routefiles::RouteWords({" KSEA  SEA\tV23 ", "BTG"}),
            (std::vector<std::string>{"KSEA", "SEA", "V23", "BTG"}));
}

TEST(RouteString, APointOfNoLibraryEntryIsItsPositionInWholeMinutes) {
  EXPECT_EQ(routefiles::CoordinateWord(47.45, 122.3125), "4727N12219W");
  EXPECT_EQ(routefiles::CoordinateWord(-33.999, -151.0), "3400S15100E");
  struct Case {
    const char* word;
    bool ok;
    double latitude, longitude_west;
  } cases[] = {{"4727N12219W", true, 47.45, 122 + 19 / 60.0},
               {"47N122W", true, 47, 122},
               {"3400s15100e", true, -34, -151},
               {"4760N12200W", false, 0, 0},
               {"9100N12200W", false, 0, 0},
               {"47N1220W", false, 0, 0},
               // As Garmin writes them, with seconds, and with a "/".
               {"N4727W12219", true, 47.45, 122 + 19 / 60.0},
               {"S3400E15100", true, -34, -151},
               {"472700N1221900W", true, 47.45, 122 + 19 / 60.0},
               {"472730N1221915W", true, 47 + 27.5 / 60, 122 + 19.25 / 60},
               {"4727N/12219W", true, 47.45, 122 + 19 / 60.0},
               {"472760N1221900W", false, 0, 0},
               {"N4727W1221", false, 0, 0},
               {"N4727", false, 0, 0},
               {"KSEA", false, 0, 0}};
  for (const Case& c : cases) {
    std::optional<routefiles::Coordinates> read = routefiles::ParseCoordinateWord(c.word);
    ASSERT_EQ(read.has_value(), c.ok) << c.word;
    if (!read) continue;
    EXPECT_DOUBLE_EQ(read->latitude, c.latitude) << c.word;
    EXPECT_DOUBLE_EQ(read->longitude_west, c.longitude_west) << c.word;
  }
}

// The FAA's dotted form is the same words.
TEST(RouteString, DotsSplitWordsAndTwoOfThemGoDirect) {
  EXPECT_EQ(routefiles::RouteWords({"KSEA..SEA.V23.OED..KSFO"}),
            (std::vector<std::string>{"KSEA", "DCT", "SEA", "V23", "OED", "DCT", "KSFO"}));
  EXPECT_EQ(routefiles::RouteWords({"KSEA.", " .KSFO"}),
            (std::vector<std::string>{"KSEA", "KSFO"}));
  EXPECT_TRUE(routefiles::IsRouteString(routefiles::RouteWords({"KSEA..KSFO"})));
  for (const char* word : {"N4727W12219", "N0120A080", "KSEA/16L"})
    EXPECT_TRUE(routefiles::IsRouteString({"KSEA", word})) << word;
  EXPECT_FALSE(routefiles::IsRouteString({"KSEA", "KSFO"}));
}

TEST(RouteString, SpeedAndLevelGroupsAsIcaoWritesThem) {
  struct Case {
    const char* word;
    bool ok;
    std::optional<int> knots, feet;
  } cases[] = {{"N0120A080", true, 120, 8000},
               {"n0450f350", true, 450, 35000},
               {"K0220S1000", true, 119, 32808},
               {"M082F350", true, std::nullopt, 35000},
               {"N0120VFR", true, 120, std::nullopt},
               {"N120A080", false, {}, {}},
               {"N0120A08", false, {}, {}},
               {"N0120", false, {}, {}},
               {"NORMA", false, {}, {}}};
  for (const Case& c : cases) {
    std::optional<routefiles::SpeedLevel> group = routefiles::ParseSpeedLevel(c.word);
    ASSERT_EQ(group.has_value(), c.ok) << c.word;
    if (!group) continue;
    EXPECT_EQ(group->knots, c.knots) << c.word;
    EXPECT_EQ(group->feet, c.feet) << c.word;
  }
}

TEST(RouteString, RunwaysGroupsRadialsAndProceduresByTheirForm) {
  std::optional<routefiles::PointSuffix> runway = routefiles::SplitPointSuffix("ksea/16l");
  ASSERT_TRUE(runway);
  EXPECT_EQ(runway->point, "KSEA");
  EXPECT_EQ(runway->runway, "16L");
  std::optional<routefiles::PointSuffix> group = routefiles::SplitPointSuffix("SEA/N0130F090");
  ASSERT_TRUE(group && group->speed_level);
  EXPECT_EQ(group->point, "SEA");
  EXPECT_EQ(group->speed_level->knots, 130);
  for (const char* word : {"4727N/12219W", "KSEA/37", "/16L", "KSEA/", "SAN FRAN/X"})
    EXPECT_FALSE(routefiles::SplitPointSuffix(word)) << word;

  std::optional<routefiles::RadialDistance> rd = routefiles::ParseRadialDistance("SEA270015");
  ASSERT_TRUE(rd);
  EXPECT_EQ(rd->station, "SEA");
  EXPECT_EQ(rd->radial, 270);
  EXPECT_EQ(rd->distance_nm, 15);
  for (const char* word : {"SEA361015", "SEA270000", "S270015", "SEA27015", "4727N12219W"})
    EXPECT_FALSE(routefiles::ParseRadialDistance(word)) << word;

  for (const char* word : {"HAROB6", "BLOKR7", "AARCH2", "TRSHA1A"})
    EXPECT_TRUE(routefiles::HasProcedureForm(word)) << word;
  for (const char* word : {"V23", "J5", "KSEA", "SEA", "S43", "HAROB66", "HAROB6AB"})
    EXPECT_FALSE(routefiles::HasProcedureForm(word)) << word;
}

// Each run of legs along one airway is the airway and the point it is left
// at; the points the airway passes on its own are left out.
TEST(RouteString, TheRouteIsItsPointsAndTheAirwaysOfItsLegs) {
  auto point = [](const char* ident, const char* airway, bool passes = false) {
    route::Point p;
    p.ident = ident;
    p.airway = airway;
    p.airway_passes = passes;
    p.latitude = 47.45;
    p.longitude = -122.3125;
    return p;
  };
  route::Route plan{{point("KSEA", ""), point("SEA", ""), point("MCKEN", "V23", true),
                     point("BTG", "V23"), point("OLM", "V23"), point("", "J5"), point("V23", ""),
                     point("KSFO", "")}};
  // MCKEN is passed; OLM is not (V23 from SEA does not lead there); a point
  // with no identifier, or one that reads as an airway, is its position.
  EXPECT_EQ(routefiles::WriteRouteString(plan),
            "KSEA SEA V23 BTG V23 OLM J5 4727N12219W 4727N12219W KSFO");
  EXPECT_EQ(routefiles::WriteRouteString({}), "");
}

}  // namespace
