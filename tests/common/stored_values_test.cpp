#include "common/stored_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using common::WorksheetState;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
  const char* what;
  std::function<void(WorksheetState&)> damage;
  std::function<bool(const WorksheetState&)> repaired;
  const char* named;
};

TEST(StoredValues, WhatNoProgramWritesIsReplacedAndNamed) {
  const Case cases[] = {
      {"NaN library number", [](auto& ws) { ws.RouteNavaid[3] = kNaN; },
       [](const auto& ws) { return ws.RouteNavaid[3] == 0; }, "RouteNavaid(3)"},
      {"library number beyond the intersections", [](auto& ws) { ws.RouteNavaid[2] = 1e30f; },
       [](const auto& ws) { return ws.RouteNavaid[2] == 0; }, "RouteNavaid(2)"},
      {"infinite parameter", [](auto& ws) { ws.WsParam[101] = -kInf; },
       [](const auto& ws) { return ws.WsParam[101] == 0; }, "WsParam(101)"},
      {"NaN colour", [](auto& ws) { ws.ColorText = kNaN; },
       [](const auto& ws) { return ws.ColorText == 7; }, "ColorText"},
      {"colour above 31", [](auto& ws) { ws.ColorValue = 32; },
       [](const auto& ws) { return ws.ColorValue == 15; }, "ColorValue"},
      {"negative colour", [](auto& ws) { ws.ColorBarBack = -1; },
       [](const auto& ws) { return ws.ColorBarBack == 7; }, "ColorBarBack"},
      {"VOR count beyond the table", [](auto& ws) { ws.LibraryCount[1] = 99999; },
       [](const auto& ws) { return ws.LibraryCount[1] == 0; }, "LibraryCount(1)"},
      {"NaN position",
       [](auto& ws) {
         ws.VorPos[7] = {kNaN, 122};
       },
       [](const auto& ws) {
         return ws.VorPos[7] == WorksheetState::Position{0, 0};
       },
       "VorPos(7)"},
      // A count outside the table: as many rows as hold something.
      {"route count 150", [](auto& ws) { ws.RouteCount = 150; },
       [](const auto& ws) { return ws.RouteCount == 3; }, "RouteCount"},
      {"route count 32767", [](auto& ws) { ws.RouteCount = 32767; },
       [](const auto& ws) { return ws.RouteCount == 3; }, "RouteCount"},
      {"route count -5", [](auto& ws) { ws.RouteCount = -5; },
       [](const auto& ws) { return ws.RouteCount == 3; }, "RouteCount"},
  };
  for (const Case& c : cases) {
    auto ws = std::make_unique<WorksheetState>();
    ws->RouteCount = 3;
    ws->RouteText[1][1] = "KSEA";
    ws->RouteNavaid[2] = 1501;
    ws->RouteText[3][1] = "KSFO";
    c.damage(*ws);
    std::string said = common::RepairStoredValues(*ws);
    EXPECT_TRUE(c.repaired(*ws)) << c.what;
    EXPECT_EQ(said, std::string("Replaced in the worksheet block: ") + c.named) << c.what;
    EXPECT_EQ(ws->RouteText[1][1], "KSEA") << c.what;          // the rest as it was
    EXPECT_EQ(common::RepairStoredValues(*ws), "") << c.what;  // said once
  }
}

TEST(StoredValues, WhatTheProgramsCanWriteStays) {
  auto ws = std::make_unique<WorksheetState>();
  ws->RouteCount = 99;
  ws->RouteNavaid[1] = 9999;  // the last intersection
  ws->ColorText = 31;         // blinking white
  ws->ColorBack = 0;
  ws->WsParam[20] = 99;
  ws->VorPos[1] = {-90, 180};
  auto before = std::make_unique<WorksheetState>(*ws);
  EXPECT_EQ(common::RepairStoredValues(*ws), "");
  EXPECT_EQ(ws->RouteCount, 99);
  EXPECT_EQ(ws->RouteNavaid, before->RouteNavaid);
  EXPECT_EQ(ws->ColorText, 31);
  EXPECT_EQ(ws->VorPos[1], before->VorPos[1]);
}

TEST(StoredValues, ManyAreNamedThreeAndCounted) {
  auto ws = std::make_unique<WorksheetState>();
  for (size_t i = 1; i <= 5; ++i) ws->RouteNavaid[i] = kNaN;
  EXPECT_EQ(
      common::RepairStoredValues(*ws),
      "Replaced in the worksheet block: RouteNavaid(1), RouteNavaid(2), RouteNavaid(3) and 2 more");
  for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(ws->RouteNavaid[i], 0);
}

}  // namespace
