#include "library/waypoint_record.h"

#include <gtest/gtest.h>

namespace vx::library {
namespace {

WaypointRecord Boston() {
  WaypointRecord airport;
  airport.name_ = "GENERAL  BOS";
  airport.latitude_ = 42.3629F;
  airport.longitude_ = 71.0064F;
  airport.kind_ = WaypointKind::kAirport;
  airport.ident_ = "BOS";
  airport.full_ident_ = "KBOS";
  airport.long_name_ = "GENERAL EDWARD LAWRENCE LOGAN INTL";
  return airport;
}

TEST(WaypointRecord, RoundTripsWithTheIdentifierInBytes25To27) {
  const auto bytes = EncodeWaypointRecord(Boston());
  ASSERT_EQ(bytes.size(), kWaypointRecordSize);
  EXPECT_EQ(bytes.substr(24, 3), "BOS");
  EXPECT_EQ(bytes.substr(0, 12), "GENERAL  BOS");
  const auto back = DecodeWaypointRecord(bytes);
  EXPECT_TRUE(back.valid_);
  EXPECT_EQ(back.name_, "GENERAL  BOS");
  EXPECT_EQ(back.latitude_, 42.3629F);
  EXPECT_EQ(back.longitude_, 71.0064F);
  EXPECT_EQ(back.kind_, WaypointKind::kAirport);
  EXPECT_EQ(back.ident_, "BOS");
  EXPECT_EQ(back.full_ident_, "KBOS    ");
  EXPECT_EQ(back.long_name_, "GENERAL EDWARD LAWRENCE LOGAN IN");  // cut to 32
  EXPECT_EQ(back.city_, std::string(kWaypointCityWidth, ' '));
  EXPECT_FALSE(back.has_dme_);
}

TEST(WaypointRecord, KeepsTheTypeTagInCharacters11And12) {
  auto ndb = Boston();
  ndb.name_ = "A P HILL  /N";
  ndb.kind_ = WaypointKind::kNdb;
  ndb.frequency_ = "396";
  const auto back = DecodeWaypointRecord(EncodeWaypointRecord(ndb));
  EXPECT_EQ(back.name_.substr(10, 2), "/N");
  EXPECT_EQ(back.kind_, WaypointKind::kNdb);
  EXPECT_EQ(back.frequency_, "396   ");
}

TEST(WaypointRecord, ShortBytesAndUnknownKindsDecodeSafely) {
  auto bytes = EncodeWaypointRecord(Boston());
  const auto empty = DecodeWaypointRecord(bytes.substr(0, 112));
  EXPECT_FALSE(empty.valid_);
  EXPECT_EQ(empty.ident_, "   ");
  EXPECT_EQ(empty.latitude_, 0.0F);
  EXPECT_EQ(empty.kind_, WaypointKind::kUnknown);

  bytes[20] = 'Q';
  EXPECT_EQ(DecodeWaypointRecord(bytes).kind_, WaypointKind::kUnknown);
}

}  // namespace
}  // namespace vx::library
