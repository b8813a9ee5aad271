#include "library/vor_name_record.h"

#include <gtest/gtest.h>

namespace vx::library {
namespace {

TEST(VorNameRecord, RoundTripsFixedWidthTexts) {
  VorNameRecord names;
  names.name_ = "ALBANY VORTAC";
  names.city_ = "ALBANY";
  names.state_ = "NY";
  const auto bytes = EncodeVorNameRecord(names);
  ASSERT_EQ(bytes.size(), kVorNameRecordSize);
  const auto back = DecodeVorNameRecord(bytes);
  EXPECT_TRUE(back.valid_);
  EXPECT_EQ(back.name_, "ALBANY VORTAC           ");
  EXPECT_EQ(back.city_, "ALBANY                  ");
  EXPECT_EQ(back.state_, "NY");
  EXPECT_FALSE(DecodeVorNameRecord(bytes.substr(1)).valid_);
}

}  // namespace
}  // namespace vx::library
