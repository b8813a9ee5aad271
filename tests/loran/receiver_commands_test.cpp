#include "loran/receiver_commands.h"

#include <gtest/gtest.h>

namespace {

struct WaypointCase {
  int number;
  std::string latitude, longitude;
  std::string command_or_error;  // without the CR
};

TEST(WaypointCommand, FollowsTheTextsOrNamesTheFirstBadOne) {
  const WaypointCase cases[] = {
      {1, "34 05.12", "118 24.50", "SDSPL,3405.12,N,11824.50,W,001"},
      {99, "  -33 52.10 ", " -151 12.40", "SDSPL,3352.10,S,15112.40,E,099"},
      {12, "39 07.20", "97 45.00", "SDSPL,3907.20,N,09745.00,W,012"},
      {5, "00 30.00", "9 45.00", "SDSPL,0030.00,N,00945.00,W,005"},
      // Only the last nine characters of a longer longitude count.
      {5, "10 00.00", "1118 24.50", "SDSPL,1000.00,N,11824.50,W,005"},
      {5, "34 5.12", "118 24.50", "Bad latitude"},
      {5, "- 33 52.10", "118 24.50", "Bad latitude"},
      {5, "", "", "Bad latitude"},
      {5, "34 05.12", "45.00", "Bad longitude"},
      {5, "34 05.12", "-", "Bad longitude"},
      {0, "34 05.12", "118 24.50", "Bad waypoint number 0"},
      {100, "34 05.12", "118 24.50", "Bad waypoint number 100"},
      // The latitude is checked first, then the longitude, then the number.
      {0, "bad", "bad", "Bad latitude"},
      {0, "34 05.12", "bad", "Bad longitude"},
  };
  for (const WaypointCase& c : cases) {
    std::string command;
    std::string error = loran::WaypointCommand(c.number, c.latitude, c.longitude, command);
    if (error.empty()) {
      EXPECT_EQ(command, c.command_or_error + "\r") << c.latitude << " / " << c.longitude;
      EXPECT_EQ(command.size(), 31u);
    } else {
      EXPECT_EQ(error, c.command_or_error) << c.latitude << " / " << c.longitude;
      EXPECT_EQ(command, "");
    }
  }
}

TEST(RouteCommand, PacksTheFilledPlacesAndFillsTheRestWithZeros) {
  loran::RoutePlaces places;
  EXPECT_EQ(loran::RouteCommand(1, places), "SDSRT,1,00,00,00,00,00,00,00,00,00\r");
  places.filled[4] = true;
  places.number[4] = 7;
  places.filled[9] = true;  // a point that is not exported: 00, but in its place
  places.filled[6] = true;
  places.number[6] = 42;
  std::string command = loran::RouteCommand(9, places);
  EXPECT_EQ(command, "SDSRT,9,07,42,00,00,00,00,00,00,00\r");
  EXPECT_EQ(command.size(), 35u);
}

TEST(EndCommand, CarriesTheCountInTwoDigits) {
  EXPECT_EQ(loran::EndCommand(0), "SDSEM,00\r");
  EXPECT_EQ(loran::EndCommand(2), "SDSEM,02\r");
  EXPECT_EQ(loran::EndCommand(99), "SDSEM,99\r");
}

}  // namespace
