#include "library/vor_record.h"

#include <gtest/gtest.h>

namespace vx::library {
namespace {

VorRecord Albany() {
  VorRecord vor;
  vor.ident_ = "ALB";
  vor.latitude_ = 42.7472F;
  vor.longitude_ = 73.8030F;
  vor.frequency_ = "115.30";
  vor.has_dme_ = true;
  return vor;
}

TEST(VorRecord, RoundTripsAndKeepsTheDmeFlagInByte18) {
  const auto bytes = EncodeVorRecord(Albany());
  ASSERT_EQ(bytes.size(), kVorRecordSize);
  EXPECT_EQ(bytes.substr(0, 3), "ALB");
  EXPECT_EQ(bytes[17], 'Y');
  const auto back = DecodeVorRecord(bytes);
  EXPECT_TRUE(back.valid_);
  EXPECT_EQ(back.ident_, "ALB");
  EXPECT_EQ(back.latitude_, 42.7472F);
  EXPECT_EQ(back.longitude_, 73.8030F);
  EXPECT_EQ(back.frequency_, "115.30");
  EXPECT_TRUE(back.has_dme_);

  auto plain = Albany();
  plain.has_dme_ = false;
  plain.ident_ = "AB";
  const auto plain_bytes = EncodeVorRecord(plain);
  EXPECT_EQ(plain_bytes[17], 'N');
  EXPECT_EQ(DecodeVorRecord(plain_bytes).ident_, "AB ");
}

TEST(VorRecord, OnlyAYInByte18MeansDme) {
  auto bytes = EncodeVorRecord(Albany());
  for (char flag : {' ', 'y', 'N', '\0'}) {
    bytes[17] = flag;
    EXPECT_FALSE(DecodeVorRecord(bytes).has_dme_) << static_cast<int>(flag);
  }
}

TEST(VorRecord, ShortOrGarbageBytesGiveTheEmptyRecord) {
  const auto bytes = EncodeVorRecord(Albany());
  const auto empty = DecodeVorRecord(bytes.substr(0, 21));
  EXPECT_FALSE(empty.valid_);
  EXPECT_EQ(empty.ident_, "   ");
  EXPECT_EQ(empty.latitude_, 0.0F);
  EXPECT_FALSE(empty.has_dme_);

  const std::string garbage(kVorRecordSize, '\xFF');  // NaN positions
  const auto odd = DecodeVorRecord(garbage);
  EXPECT_TRUE(odd.valid_);
  EXPECT_EQ(odd.latitude_, 0.0F);
  EXPECT_EQ(odd.longitude_, 0.0F);
}

}  // namespace
}  // namespace vx::library
