#include "common/basic_format.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicFormat, NumbersAsPrinted) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, " 0"},       {5, " 5"},       {-5, "-5"},      {0.5, " .5"},
               {-0.25, "-.25"}, {12.5, " 12.5"}, {1500, " 1500"}, {118.408f, " 118.408"}};
  for (const Case& c : cases) EXPECT_EQ(common::NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(common::PrintedNumber(7), " 7 ");
}

TEST(BasicFormat, RoundingHalvesToEven) {
  EXPECT_EQ(common::RoundHalfEven(2.5), 2);
  EXPECT_EQ(common::RoundHalfEven(3.5), 4);
  EXPECT_EQ(common::RoundHalfEven(-2.5), -2);
  EXPECT_EQ(common::RoundHalfEven(12.4999), 12);
}

TEST(BasicFormat, Fields) {
  EXPECT_EQ(common::UsingWhole(7, 3), "  7");
  EXPECT_EQ(common::UsingWhole(123.6, 3), "124");
  EXPECT_EQ(common::UsingWhole(1234, 3), "%1234");
  EXPECT_EQ(common::UsingWhole(42, 5), "   42");
  EXPECT_EQ(common::UsingTenths(3.14, 4), " 3.1");
  EXPECT_EQ(common::UsingText("KSEA", 3), "KSE");
  EXPECT_EQ(common::UsingText("SEA", 12), "SEA         ");
}

TEST(BasicFormat, SpacedTitles) {
  std::string title = common::SpacedTitle("AUTOMATIC WAYPOINT SELECTION");
  EXPECT_EQ(title, "A U T O M A T I C   W A Y P O I N T   S E L E C T I O N");
  EXPECT_EQ(title.size(), 55u);
}

}  // namespace
