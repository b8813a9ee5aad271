#include "serial/line_codes.h"

#include <gtest/gtest.h>

namespace {

struct BaudCase {
  int code;
  int divisor;  // 0: refused
};

class BaudCodes : public ::testing::TestWithParam<BaudCase> {};

TEST_P(BaudCodes, GiveTheDivisorOfTheTable) {
  std::optional<uint16_t> divisor = serial::DivisorForBaudCode(GetParam().code);
  if (GetParam().divisor == 0) {
    EXPECT_FALSE(divisor);
  } else {
    ASSERT_TRUE(divisor);
    EXPECT_EQ(*divisor, GetParam().divisor);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaudCodes,
    ::testing::Values(BaudCase{50, 2304}, BaudCase{75, 1536}, BaudCase{110, 1047},
                      BaudCase{134, 859}, BaudCase{150, 768}, BaudCase{300, 384},
                      BaudCase{600, 192}, BaudCase{1200, 96}, BaudCase{1800, 64},
                      BaudCase{2000, 57}, BaudCase{2400, 48}, BaudCase{4800, 24},
                      BaudCase{9600, 12}, BaudCase{19200, 6}, BaudCase{-384, 3}, BaudCase{-576, 2},
                      BaudCase{-1152, 1},
                      // Not codes: the rates above 19,200 as themselves, others.
                      BaudCase{38400, 0}, BaudCase{115200, 0}, BaudCase{0, 0}, BaudCase{1152, 0},
                      BaudCase{-4800, 0}, BaudCase{14400, 0}));

TEST(LineControl, BuildsParityStopAndDataBits) {
  EXPECT_EQ(serial::LineControlValue(0, 1, 8), 0x03);  // the Long Ranger's 8N1
  EXPECT_EQ(serial::LineControlValue(1, 1, 7), 0x0A);
  EXPECT_EQ(serial::LineControlValue(2, 2, 7), 0x1E);
  EXPECT_EQ(serial::LineControlValue(3, 1, 5), 0x28);
  EXPECT_EQ(serial::LineControlValue(4, 2, 6), 0x3D);
}

TEST(LineControl, SettingsAreComparedAsUnsignedNumbers) {
  EXPECT_TRUE(serial::ValidParity(0));
  EXPECT_TRUE(serial::ValidParity(4));
  EXPECT_FALSE(serial::ValidParity(5));
  EXPECT_FALSE(serial::ValidParity(-1));
  EXPECT_TRUE(serial::ValidStopBits(1));
  EXPECT_TRUE(serial::ValidStopBits(2));
  EXPECT_FALSE(serial::ValidStopBits(0));
  EXPECT_FALSE(serial::ValidStopBits(3));
  EXPECT_TRUE(serial::ValidDataBits(5));
  EXPECT_TRUE(serial::ValidDataBits(8));
  EXPECT_FALSE(serial::ValidDataBits(4));
  EXPECT_FALSE(serial::ValidDataBits(9));
  EXPECT_FALSE(serial::ValidDataBits(-8));
}

}  // namespace
