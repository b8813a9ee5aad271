#include "loran/route_set_record.h"

#include <gtest/gtest.h>

namespace {

int Int16At(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                    << 8);
}

TEST(RouteSetRecord, FieldsStandAtTheirBytes) {
  loran::NavaidList navaids{};
  navaids[1] = 2001;
  navaids[2] = 2.5f;  // half to even
  navaids[3] = 3.5f;
  navaids[4] = -2;
  navaids[100] = 4999;
  loran::RouteTableType routes{};
  routes[1][1] = 1;
  routes[2][3] = 45;
  routes[9][9] = 99;
  std::string bytes = loran::BuildRouteSetRecord(navaids, routes, "  Sunday Trip");
  ASSERT_EQ(bytes.size(), 400u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xD1);  // 2001 = 07D1h, low byte first
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0x07);
  EXPECT_EQ(Int16At(bytes, 2), 2);
  EXPECT_EQ(Int16At(bytes, 4), 4);
  EXPECT_EQ(Int16At(bytes, 6), -2);
  EXPECT_EQ(Int16At(bytes, 198), 4999);
  EXPECT_EQ(bytes.substr(200, 8), std::string(8, ' '));
  EXPECT_EQ(Int16At(bytes, 208), 1);
  EXPECT_EQ(Int16At(bytes, 209 + 18 + 4 - 1), 45);  // route 2, position 3: byte 231 from 1
  EXPECT_EQ(Int16At(bytes, 368), 99);
  EXPECT_EQ(bytes.substr(370), "  Sunday Trip" + std::string(17, ' '));
  EXPECT_EQ(loran::RecordName(bytes), "Sunday Trip");
  EXPECT_EQ(loran::RecordRouteTable(bytes), routes);
}

TEST(RouteSetRecord, ANameIsCutToThirtyCharacters) {
  std::string bytes = loran::BuildRouteSetRecord({}, {}, std::string(35, 'N'));
  EXPECT_EQ(bytes.size(), 400u);
  EXPECT_EQ(bytes.substr(370), std::string(30, 'N'));
}

TEST(RouteSetRecord, ADeletedPositionIsZerosSpacesZerosAndABlankName) {
  std::string expected =
      std::string(200, '\0') + std::string(8, ' ') + std::string(162, '\0') + std::string(30, ' ');
  EXPECT_EQ(loran::DeletedRouteSetRecord(), expected);
  EXPECT_EQ(loran::RecordName(expected), "");
  EXPECT_EQ(loran::RecordRouteTable(expected), loran::RouteTableType{});
}

TEST(RouteSetRecord, NamesLoseSpacesAndZeroBytesAtBothEnds) {
  std::string bytes(400, '\0');
  bytes.replace(370, 30, std::string("\0 \0  MY SET \0 ", 15) + std::string(15, '\0'));
  EXPECT_EQ(loran::RecordName(bytes), "MY SET");
  // A record cut short by the end of the file reads as zeros.
  EXPECT_EQ(loran::RecordName(bytes.substr(0, 100)), "");
  EXPECT_EQ(loran::RecordRouteTable(bytes.substr(0, 209))[1][1], 0);
}

}  // namespace
