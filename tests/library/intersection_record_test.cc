#include "library/intersection_record.h"

#include <gtest/gtest.h>

namespace vx::library {
namespace {

TEST(IntersectionRecord, RoundTripsAndRefusesShortBytes) {
  IntersectionRecord fix;
  fix.name_ = "AANTS";
  fix.latitude_ = 38.718655F;
  fix.longitude_ = 78.462646F;
  const auto bytes = EncodeIntersectionRecord(fix);
  ASSERT_EQ(bytes.size(), kIntersectionRecordSize);
  const auto back = DecodeIntersectionRecord(bytes);
  EXPECT_TRUE(back.valid_);
  EXPECT_EQ(back.name_, "AANTS");
  EXPECT_EQ(back.latitude_, fix.latitude_);
  EXPECT_EQ(back.longitude_, fix.longitude_);

  const auto empty = DecodeIntersectionRecord(bytes.substr(0, 10));
  EXPECT_FALSE(empty.valid_);
  EXPECT_EQ(empty.name_, "     ");
  EXPECT_EQ(empty.latitude_, 0.0F);
}

}  // namespace
}  // namespace vx::library
