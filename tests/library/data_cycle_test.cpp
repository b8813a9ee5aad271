#include "library/data_cycle.h"

#include <gtest/gtest.h>

namespace {

using vx::library::CycleFirstDay;
using vx::library::CycleText;
using vx::library::DayNumber;

TEST(DataCycle, EncodesAndDecodesItsText) {
  vx::library::DataCycle cycle{
      "2025.10",
      {{"nav", 1200, "2025.10", "Custom Data/earth_nav.dat"}, {"apt", 1200, "", "apt.dat.gz"}},
      {{"vxvrnd.dat", 23474, 0x3137394aU}, {"vxurnd.dat", 0, 0}}};
  const std::string text = vx::library::EncodeDataCycle(cycle);
  EXPECT_EQ(text,
            "vxnav library\r\ncycle 2025.10\r\n"
            "source nav 1200 2025.10 Custom Data/earth_nav.dat\r\n"
            "source apt 1200 - apt.dat.gz\r\n"
            "file vxvrnd.dat 23474 3137394a\r\nfile vxurnd.dat 0 0\r\n");
  const auto back = vx::library::DecodeDataCycle(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cycle_, "2025.10");
  ASSERT_EQ(back->sources_.size(), 2U);
  EXPECT_EQ(back->sources_[0].path_, "Custom Data/earth_nav.dat");
  EXPECT_EQ(back->sources_[1].cycle_, "");
  ASSERT_EQ(back->files_.size(), 2U);
  EXPECT_EQ(back->files_[0].crc_, 0x3137394aU);
  EXPECT_EQ(back->files_[0].size_, 23474U);

  for (const char* broken : {"", "cycle 2013.10\r\n", "vxnav library\r\n",
                             "vxnav library\r\ncycle 2013.10\r\nfile vxva.dat many 12\r\n",
                             "vxnav library\r\ncycle 2013.10\r\nsomething else\r\n"}) {
    EXPECT_FALSE(vx::library::DecodeDataCycle(broken)) << broken;
  }
}

TEST(DataCycle, ChecksumIsCrc32) {
  EXPECT_EQ(vx::library::Crc32("123456789"), 0xCBF43926U);
  EXPECT_EQ(vx::library::Crc32(""), 0U);
}

// AIRAC dates as published: each cycle 28 days after the one before.
TEST(DataCycle, CyclesBeginOnTheirAiracDatesAndLastTwentyEightDays) {
  const struct {
    const char* cycle;
    int year, month, day;
  } dates[] = {
      {"2020.01", 2020, 1, 2},  {"2020.14", 2020, 12, 31}, {"2021.01", 2021, 1, 28},
      {"2013.10", 2013, 9, 19}, {"2025.10", 2025, 10, 2},
  };
  for (const auto& d : dates) {
    const long day = DayNumber(d.year, d.month, d.day);
    ASSERT_EQ(CycleFirstDay(d.cycle), day) << d.cycle;
    // The cycle of a date: from its first day to its last, not the next.
    EXPECT_EQ(vx::library::CycleOfDay(day), d.cycle);
    EXPECT_EQ(vx::library::CycleOfDay(day + 27), d.cycle);
    EXPECT_NE(vx::library::CycleOfDay(day - 1), d.cycle);
  }
  EXPECT_EQ(vx::library::CycleOfDay(DayNumber(2019, 12, 31)), "2019.13");
  for (const char* none : {"2021.14", "2013.00", "2013.1", "1310", "", "abcd.ef"}) {
    EXPECT_FALSE(CycleFirstDay(none)) << none;
  }
  const long first = DayNumber(2025, 10, 2);
  EXPECT_EQ(CycleText("2025.10", first), "data 2025.10");
  EXPECT_EQ(CycleText("2025.10", first + 27), "data 2025.10");
  EXPECT_EQ(CycleText("2025.10", first + 28), "data 2025.10 out of date");
  EXPECT_EQ(CycleText("", first), "data cycle unknown");
}

}  // namespace
