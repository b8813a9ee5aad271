#include "routefiles/route_string.h"

#include <gtest/gtest.h>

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
               {"KSEA", false, 0, 0}};
  for (const Case& c : cases) {
    std::optional<routefiles::Coordinates> read = routefiles::ParseCoordinateWord(c.word);
    ASSERT_EQ(read.has_value(), c.ok) << c.word;
    if (!read) continue;
    EXPECT_DOUBLE_EQ(read->latitude, c.latitude) << c.word;
    EXPECT_DOUBLE_EQ(read->longitude_west, c.longitude_west) << c.word;
  }
}

// Each run of legs along one airway is the airway and the point it is left
// at; the points the airway passes on its own are left out.
TEST(RouteString, TheRouteIsItsPointsAndTheAirwaysOfItsLegs) {
  auto point = [](const char* ident, const char* airway, bool passes = false) {
    routefiles::PlanPoint p;
    p.ident = ident;
    p.airway = airway;
    p.airway_passes = passes;
    p.latitude = 47.45;
    p.longitude = -122.3125;
    return p;
  };
  routefiles::FlightPlan plan{{point("KSEA", ""), point("SEA", ""), point("MCKEN", "V23", true),
                               point("BTG", "V23"), point("OLM", "V23"), point("", "J5"),
                               point("V23", ""), point("KSFO", "")}};
  // MCKEN is passed; OLM is not (V23 from SEA does not lead there); a point
  // with no identifier, or one that reads as an airway, is its position.
  EXPECT_EQ(routefiles::WriteRouteString(plan),
            "KSEA SEA V23 BTG V23 OLM J5 4727N12219W 4727N12219W KSFO");
  EXPECT_EQ(routefiles::WriteRouteString({}), "");
}

}  // namespace
