#include "loran/export_order.h"

#include <gtest/gtest.h>

namespace {

// The worksheet points in receiver order for these library numbers.
std::vector<int> Order(const std::vector<float>& navaids, int* in_range = nullptr) {
  common::WorksheetState ws;
  ws.RouteCount = static_cast<int16_t>(navaids.size());
  for (size_t i = 0; i < navaids.size(); ++i) ws.RouteNavaid[i + 1] = navaids[i];
  loran::ExportOrderTable order;
  int count = loran::BuildExportOrder(ws, order);
  if (in_range) *in_range = count;
  std::vector<int> points;
  for (size_t i = 1; i <= navaids.size(); ++i) points.push_back(order[i].point);
  return points;
}

TEST(ExportOrder, WaypointsFirstThenNoNumberThenVorsThenUserWaypoints) {
  int in_range = -1;
  // VOR 120, waypoints 2001 and 1600: the usual example.
  EXPECT_EQ(Order({120, 2001, 1600}, &in_range), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(in_range, 2);
  EXPECT_EQ(Order({4600, 0, 1500, 4500, 1501, 4501, 7}, &in_range),
            (std::vector<int>{5, 4, 2, 7, 3, 6, 1}));
  EXPECT_EQ(in_range, 2);
  EXPECT_EQ(Order({}, &in_range), std::vector<int>{});
  EXPECT_EQ(in_range, 0);
}

TEST(ExportOrder, EqualNumbersKeepTheirWorksheetOrderAndNumbersAreRounded) {
  EXPECT_EQ(Order({2000, 0, 1999.6f, 0, 2000.4f, 300}), (std::vector<int>{1, 3, 5, 2, 4, 6}));
}

TEST(ExportOrder, LoranNumberIsTheIndexOfThePointOrNoneAtAll) {
  common::WorksheetState ws;
  ws.RouteCount = 3;
  ws.RouteNavaid[1] = 120;
  ws.RouteNavaid[2] = 2001;
  ws.RouteNavaid[3] = 1600;
  loran::ExportOrderTable order;
  loran::BuildExportOrder(ws, order);
  EXPECT_EQ(loran::LoranNumber(order, 3, 1), 3);
  EXPECT_EQ(loran::LoranNumber(order, 3, 3), 1);
  for (int missing : {0, 4, 99, -1}) EXPECT_EQ(loran::LoranNumber(order, 3, missing), 0) << missing;
}

}  // namespace
