#include "library/index_record.h"

#include <gtest/gtest.h>

namespace vx::library {
namespace {

TEST(IndexRecord, HoldsTheBytePositionAsLittleEndianSingle) {
  const auto record = EncodeIndexRecord(1);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(*record, std::string("\x00\x00\x80\x3F", 4));  // 1.0F
  for (std::uint32_t position : {1U, 7U, 123457U, kIndexPositionMax}) {
    EXPECT_EQ(DecodeIndexRecord(*EncodeIndexRecord(position)), static_cast<float>(position));
  }
}

TEST(IndexRecord, RefusesPositionsASingleCannotHold) {
  EXPECT_FALSE(EncodeIndexRecord(0).has_value());
  EXPECT_FALSE(EncodeIndexRecord(kIndexPositionMax + 1).has_value());
}

TEST(IndexRecord, ShortOrNonFiniteRecordsDecodeAsZero) {
  EXPECT_EQ(DecodeIndexRecord(""), 0.0F);
  EXPECT_EQ(DecodeIndexRecord(std::string("\x00\x00\x80", 3)), 0.0F);
  EXPECT_EQ(DecodeIndexRecord(std::string("\x00\x00\xC0\x7F", 4)), 0.0F);  // NaN
  EXPECT_EQ(DecodeIndexRecord(std::string("\x00\x00\x80\xBF", 4)), -1.0F);
}

}  // namespace
}  // namespace vx::library
