#include "winds/group.h"

#include <gtest/gtest.h>

namespace {

using winds::DecodeGroup;
using winds::LevelForecast;

struct GroupCase {
  const char* group;
  int altitude;
  std::optional<LevelForecast> expected;  // nullopt: refused
};

LevelForecast Level(int direction, int speed, std::optional<int> temperature = std::nullopt) {
  return {direction, speed, false, temperature};
}
LevelForecast LightAndVariable(std::optional<int> temperature = std::nullopt) {
  return {0, 0, true, temperature};
}

TEST(WindGroup, DecodesEachFormOfTheProduct) {
  const GroupCase cases[] = {
      {"2714", 3000, Level(270, 14)},             // DDff, no temperature at 3000
      {"3611", 3000, Level(360, 11)},             // north is 36
      {"0105", 6000, Level(10, 5)},               // a wind without a temperature (near the ground)
      {"9900", 3000, LightAndVariable()},         // light and variable
      {"2725+05", 9000, Level(270, 25, 5)},       // signed below 24000
      {"2725-05", 12000, Level(270, 25, -5)},     //
      {"2762-21", 24000, Level(270, 62, -21)},    // 24000 itself keeps its sign
      {"7762-21", 24000, Level(270, 162, -21)},   // 51..86: 100 kt more, 500 degrees less
      {"9900-18", 12000, LightAndVariable(-18)},  //
      {"269536", 30000, Level(260, 95, -36)},     // no sign above 24000: negative
      {"731960", 39000, Level(230, 119, -60)},    //
      {"850754", 34000, Level(350, 107, -54)},    //
      {"510150", 39000, Level(10, 101, -50)},     // the first and last codes of 100 kt
      {"8699", 39000, Level(360, 199)},           // 199 kt or more, without a temperature
      {"990047", 30000, LightAndVariable(-47)},   //
      {"288454", 45000, Level(280, 84, -54)},     // high level
      {"3714", 9000, std::nullopt},               // no direction 37..50
      {"5014", 9000, std::nullopt},               //
      {"8714", 9000, std::nullopt},               // nor 87..98
      {"0014", 9000, std::nullopt},               // nor 00
      {"9914", 9000, std::nullopt},               // 99 only as 9900
      {"2714+05", 3000, std::nullopt},            // no temperature at 3000
      {"271405", 18000, std::nullopt},            // no sign below 24000
      {"271405", 24000, std::nullopt},            //
      {"2714+5", 9000, std::nullopt},             //
      {"2714-05X", 9000, std::nullopt},           //
      {"27A4", 9000, std::nullopt},               //
      {"271", 9000, std::nullopt},                //
      {"+05", 9000, std::nullopt},                //
  };
  for (const GroupCase& c : cases) {
    std::string error;
    std::optional<LevelForecast> level = DecodeGroup(c.group, c.altitude, 24000, error);
    EXPECT_EQ(level, c.expected) << c.group << " at " << c.altitude << ": " << error;
    if (!c.expected) {
      EXPECT_NE(error.find(c.group), std::string::npos) << error;
    }
  }
}

TEST(WindGroup, TheLevelAboveWhichTemperaturesAreNegativeIsTheBulletins) {
  std::string error;
  EXPECT_EQ(DecodeGroup("271405", 20000, 18000, error), Level(270, 14, -5));
  EXPECT_FALSE(DecodeGroup("271405", 20000, 24000, error));
}

}  // namespace
