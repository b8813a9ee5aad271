#include "library/victor_link_line.h"

#include <gtest/gtest.h>

#include "library/pair_number.h"

namespace vx::library {
namespace {

TEST(VictorLinkLine, RoundTripsIntersectionsInOrder) {
  VictorLink link;
  link.vor_ = 1067;
  link.airway_ = 23;
  link.mea_ = 6700;
  link.intersections_ = {3999, 1, 44, 250};
  const auto line = EncodeVictorLinkLine(link);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->size(), 6U + 2 * 4);
  EXPECT_EQ(line->find_first_of(std::string("\r\n\x1A\",\0 ", 7)), std::string::npos);
  const auto back = DecodeVictorLinkLine(*line);
  EXPECT_EQ(back.vor_, 1067);
  EXPECT_EQ(back.airway_, 23);
  EXPECT_EQ(back.mea_, 6700);
  EXPECT_EQ(back.intersections_, link.intersections_);
}

TEST(VictorLinkLine, SixCharacterLineHasNoIntersections) {
  VictorLink link{5, 7, 3000, {}};
  const auto line = EncodeVictorLinkLine(link);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->size(), 6U);
  EXPECT_TRUE(DecodeVictorLinkLine(*line).intersections_.empty());
  EXPECT_FALSE(IsVictorBlockEnd(*line));
}

TEST(VictorLinkLine, RefusesNumbersThatNeedABlank) {
  EXPECT_FALSE(EncodeVictorLinkLine({32, 7, 3000, {}}).has_value());   // VOR 32
  EXPECT_FALSE(EncodeVictorLinkLine({5, 282, 3000, {}}).has_value());  // V282
  EXPECT_FALSE(EncodeVictorLinkLine({5, 7, 8000, {}}).has_value());    // 8000 ft
  EXPECT_FALSE(EncodeVictorLinkLine({5, 7, 3000, {1, 532}}).has_value());
}

TEST(VictorLinkLine, ShortLinesEndTheBlockAndDecodeAsZero) {
  EXPECT_TRUE(IsVictorBlockEnd(""));
  EXPECT_TRUE(IsVictorBlockEnd("ab"));
  EXPECT_FALSE(IsVictorBlockEnd("abc"));
  const auto partial = DecodeVictorLinkLine(*EncodePairNumber(300) + "\x01");
  EXPECT_EQ(partial.vor_, 300);
  EXPECT_EQ(partial.airway_, 0);
  EXPECT_EQ(partial.mea_, 0);
  EXPECT_TRUE(partial.intersections_.empty());
}

}  // namespace
}  // namespace vx::library
