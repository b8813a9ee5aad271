#include <gtest/gtest.h>

#include "export_fixture.h"
#include "pc/dos_codes.h"

namespace {

using loran_testing::ExamplePoints;
using loran_testing::ExportTest;
using loran_testing::Point;

// What the program puts on the wire for one command: the attention
// character, then the command.
std::string Exchange(const std::string& command) { return "$" + command + "\r"; }

TEST_F(ExportTest, TheExampleGoesOutByteForByte) {
  SetPoints(ExamplePoints());
  SetRoute(1, {1, 3});
  auto& rx = Receiver();
  std::string outcome = Export("n");
  EXPECT_EQ(rx.Wire(), Exchange("SDSPL,3405.12,N,11824.50,W,001") +
                           Exchange("SDSPL,3400.90,N,11827.10,W,002") +
                           Exchange("SDSPL,3356.00,N,11825.90,W,003") +
                           Exchange("SDSRT,1,03,01,00,00,00,00,00,00,00") + Exchange("SDSEM,02"));
  EXPECT_EQ(rx.Commands().size(), 5u);
  EXPECT_EQ(state_.WaypointRangeCount, 2);
  EXPECT_TRUE(machine_->speaker().Tones().empty());  // a clean export makes no sound
  // What the programming screen then says: what was sent.
  EXPECT_EQ(outcome, "Export complete: 3 waypoints and 1 route sent");
}

TEST_F(ExportTest, EscStopsTheExportAfterTheCommandBeingSent) {
  struct Case {
    const char* what;
    std::vector<Point> points;
    std::vector<std::vector<int>> routes;
    size_t commands;  // sent whole before the stop
    const char* shown;
  } cases[] = {
      {"AmongTheWaypoints", ExamplePoints(), {{1, 3}}, 1, "Export stopped after waypoint 1"},
      {"AmongTheRoutes", {}, {{0}, {0, 0, 2}, {1}}, 1, "Export stopped after route 2"},
  };
  for (const Case& c : cases) {
    SetPoints(c.points);
    for (size_t r = 0; r < c.routes.size(); ++r) SetRoute(static_cast<int>(r + 1), c.routes[r]);
    auto& rx = Receiver();
    // Esc comes while the first command is on the line.
    EXPECT_EQ(Export("n{Wait 1}{Esc}"), c.shown) << c.what;
    EXPECT_EQ(rx.Commands().size(), c.commands) << c.what;
    EXPECT_TRUE(machine_->speaker().Tones().empty()) << c.what;
  }
}

// Keys typed before the sending began, an Esc among them, are for the
// screen after the export; so are keys other than Esc typed during it.
TEST_F(ExportTest, KeysTypedAheadAndKeysOtherThanEscWaitForTheScreenAfterTheExport) {
  struct Case {
    const char* keys;
    std::vector<pc::KeyPress> left;
  } cases[] = {
      {"n{Esc}", {pc::key::Char(pc::key::kEscape)}},
      {"nX{Esc}", {pc::key::Char('X'), pc::key::Char(pc::key::kEscape)}},
      {"n{Wait 1}{AltQ}", {pc::key::Extended(pc::key::kAltQ)}},
  };
  for (const Case& c : cases) {
    SetPoints(ExamplePoints());
    auto& rx = Receiver();
    EXPECT_EQ(Export(c.keys), "Export complete: 3 waypoints and 0 routes sent") << c.keys;
    EXPECT_EQ(rx.Commands().size(), 4u) << c.keys;
    for (const pc::KeyPress& key : c.left) EXPECT_EQ(machine_->PollKey(), key) << c.keys;
    EXPECT_FALSE(machine_->keyboard().KeyWaiting());
  }
}

TEST_F(ExportTest, EachWaypointShowsItsNumberWhileItIsSent) {
  SetManyPoints(12);
  auto& rx = Receiver();
  std::vector<std::string> shown;
  rx.OnCommandSent([&] { shown.push_back(BoxText(9)); });
  Export("n");
  ASSERT_GE(shown.size(), 12u);
  EXPECT_EQ(shown[0], At(25, "Programming waypoint number: 01"));
  EXPECT_EQ(shown[8], At(25, "Programming waypoint number: 09"));
  EXPECT_EQ(shown[11], At(25, "Programming waypoint number: 12"));
}

TEST_F(ExportTest, TheQuestionWaitsForYNOrEscAndEscSendsNothing) {
  SetPoints(ExamplePoints());
  auto& rx = Receiver();
  Export("a1{Enter}{Esc}");
  EXPECT_EQ(rx.Wire(), "");
  EXPECT_EQ(BoxText(9), At(10, "This option will export your waypoint and route data to the"));
  EXPECT_EQ(BoxText(10), At(10, "Long Ranger.  Do you wish to have a report printed (y/n)?"));
}

struct SentCase {
  const char* what;
  std::vector<Point> points;
  std::vector<std::vector<int>> routes;  // routes 1, 2, ... in order
  std::vector<std::string> commands;
};

class WhatIsSent : public ExportTest, public ::testing::WithParamInterface<SentCase> {};

TEST_P(WhatIsSent, AsTheReceiverRecordsIt) {
  const SentCase& c = GetParam();
  SetPoints(c.points);
  for (size_t r = 0; r < c.routes.size(); ++r) SetRoute(static_cast<int>(r + 1), c.routes[r]);
  auto& rx = Receiver();
  Export("N");
  EXPECT_EQ(rx.Commands(), c.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhatIsSent,
    ::testing::Values(SentCase{"NoPointsStillSendsTheUsedRoutesAsZeros",
                               {},
                               {{0}, {0, 0, 2, 0, 7}},
                               {"SDSRT,2,00,00,00,00,00,00,00,00,00", "SDSEM,00"}},
                      SentCase{"AnEntryAtPositionFourComesFirst",
                               {{1501, "A", "40 00.00", "100 00.00"},
                                {1502, "B", "41 00.00", "101 00.00"}},
                               {{}, {0, 0, 0, 2}},
                               {"SDSPL,4000.00,N,10000.00,W,001", "SDSPL,4100.00,N,10100.00,W,002",
                                "SDSRT,2,02,00,00,00,00,00,00,00,00", "SDSEM,02"}},
                      SentCase{"SouthAndEastAndShortLongitudes",
                               {{4600, "SYD", " -33 52.10 ", "-151 12.40"},
                                {0, "MKC", "39 07.20", "97 45.00"},
                                {300, "ONE", "10 00.00", "9 45.00"}},
                               {{3, 1, 2}},
                               // No library waypoints: points without a number first, then
                               // the VOR, then the user waypoint.
                               {"SDSPL,3907.20,N,09745.00,W,001", "SDSPL,1000.00,N,00945.00,W,002",
                                "SDSPL,3352.10,S,15112.40,E,003",
                                "SDSRT,1,02,03,01,00,00,00,00,00,00", "SDSEM,00"}},
                      SentCase{"ARouteEntryBeyondThePointsIsSentAsZeroButTakesItsPlace",
                               {{1501, "A", "40 00.00", "100 00.00"}},
                               {{5, 0, 1}},
                               {"SDSPL,4000.00,N,10000.00,W,001",
                                "SDSRT,1,00,01,00,00,00,00,00,00,00", "SDSEM,01"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExportTest, NinetyNinePointsAndNineRoutesArriveWhole) {
  SetManyPoints(99);
  for (int r = 1; r <= 9; ++r) {
    std::vector<int> route;
    for (int p = 1; p <= 9; ++p) route.push_back(r * 10 + p - 1);
    SetRoute(r, route);
  }
  auto& rx = Receiver();
  Export("N");
  ASSERT_EQ(rx.Commands().size(), 99u + 9u + 1u);
  for (int i = 1; i <= 99; ++i) {
    const std::string& c = rx.Commands()[static_cast<size_t>(i - 1)];
    EXPECT_EQ(c.size(), 30u);
    EXPECT_EQ(c.substr(27), (i < 10 ? "00" : "0") + std::to_string(i)) << c;
  }
  EXPECT_EQ(rx.Commands()[99], "SDSRT,1,10,11,12,13,14,15,16,17,18");
  EXPECT_EQ(rx.Commands()[107], "SDSRT,9,90,91,92,93,94,95,96,97,98");
  EXPECT_EQ(rx.Commands()[108], "SDSEM,99");
  EXPECT_TRUE(machine_->speaker().Tones().empty());
}

struct FailureCase {
  const char* what;
  rxsim::Behaviour behaviour;
  int port;
  size_t commands_recorded;
  std::string message;
  std::string hint = "";  // the row under the message
};

class Failures : public ExportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, EndTheExportWithTheMessage) {
  const FailureCase& c = GetParam();
  SetPoints(ExamplePoints());
  SetRoute(1, {1, 3});
  state_.PortNumber = static_cast<int16_t>(c.port);
  auto& rx = Receiver(c.behaviour);
  size_t tones_before = TonesOf(kBeep);
  Export("N");
  EXPECT_EQ(rx.Commands().size(), c.commands_recorded);
  EXPECT_EQ(BoxText(9), At(20, "Communications error - " + c.message));
  EXPECT_EQ(BoxText(10), c.hint.empty() ? "" : At(20, c.hint));
  // One beep where the exchange fails, one with the message.
  EXPECT_EQ(TonesOf(kBeep) - tones_before, 2u);
}

rxsim::Behaviour Answering(int bytes) {
  rxsim::Behaviour b;
  b.answer_bytes = bytes;
  return b;
}
rxsim::Behaviour EchoingOnly(long bytes) {
  rxsim::Behaviour b;
  b.echo_limit = bytes;
  return b;
}
rxsim::Behaviour HangingUpAfter(long commands) {
  rxsim::Behaviour b;
  b.hang_up_after = commands;
  return b;
}
rxsim::Behaviour EchoingAfter(int64_t micros) {
  rxsim::Behaviour b;
  b.echo_delay_micros = micros;
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    ::testing::Values(
        FailureCase{"AShortAnswer", Answering(2), 1, 0, "Attn Char ( 1 )"},
        FailureCase{"NoAnswer", Answering(0), 1, 0, "Attn Char ( 1 )"},
        FailureCase{"PortThree", {}, 3, 0, "Connection Error: -1 ( 1 )"},
        FailureCase{"APortWithoutAUart",
                    {},
                    2,
                    0,
                    "Attn Char ( 1 )",
                    "COM2 is not set up: see [serial] in vx.ini"},
        FailureCase{"EchoesStopInTheSecondCommand", EchoingOnly(40), 1, 1, "Tries 10000 ( 2 )"},
        FailureCase{"AnEchoLaterThanASecond", EchoingAfter(1'100'000), 1, 0, "Tries 10000 ( 1 )"},
        FailureCase{"HangingUpBeforeTheRoutes", HangingUpAfter(3), 1, 3, "Attn Char (R)"},
        FailureCase{"HangingUpBeforeTheEnd", HangingUpAfter(4), 1, 4, "Attn Char (E)"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ExportTest, SlowEchoesWithinTheLimitAndWrongEchoesOnlySound) {
  SetPoints(ExamplePoints());
  SetRoute(1, {1, 3});
  rxsim::Behaviour b;
  b.echo_delay_micros = 50'000;
  b.wrong_echo_every = 10;
  auto& rx = Receiver(b);
  // Still no error, but the closing line counts them.
  EXPECT_EQ(Export("N"), "3 waypoints and 1 route sent; 13 echoes differed: check the receiver");
  ASSERT_EQ(rx.Commands().size(), 5u);
  EXPECT_EQ(rx.Commands()[4], "SDSEM,02");
  // 3 x 31 + 35 + 9 bytes, every tenth echo wrong: 13 times the two tones.
  EXPECT_EQ(TonesOf(2000), 13u);
  EXPECT_EQ(TonesOf(500), 13u);
  EXPECT_EQ(TonesOf(kBeep), 0u);
  const auto& tones = machine_->speaker().Tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones[0].divisor, Divisor(2000));
  EXPECT_EQ(tones[1].divisor, Divisor(500));
}

TEST_F(ExportTest, ABadPositionStopsTheExportAtItsPoint) {
  std::vector<Point> points = ExamplePoints();
  points[1].latitude = "34 0.90";  // worksheet point 2 is receiver waypoint 2
  SetPoints(points);
  auto& rx = Receiver();
  size_t tones_before = TonesOf(kBeep);
  Export("N");
  EXPECT_EQ(rx.Commands(), std::vector<std::string>{"SDSPL,3405.12,N,11824.50,W,001"});
  EXPECT_EQ(BoxText(9), At(20, "Communications error - Bad latitude ( 2 )"));
  EXPECT_EQ(TonesOf(kBeep) - tones_before, 1u);
}

TEST_F(ExportTest, EveryExchangeLeavesThePortClosedAndTheVectorsAsTheyWere) {
  SetPoints(ExamplePoints());
  Receiver();
  auto& ints = machine_->interrupts();
  const uint8_t vectors[] = {0x0C,
                             0x0B,
                             pc::int_no::kUserTick,
                             pc::int_no::kDos,
                             pc::int_no::kTerminate,
                             pc::int_no::kDosIdle};
  std::vector<pc::FarPointer> before;
  for (uint8_t v : vectors) before.push_back(ints.Vector(v));
  for (int port : {1, 3}) {
    state_.PortNumber = static_cast<int16_t>(port);
    Export("N");
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(ints.Vector(vectors[i]), before[i]) << port;
    EXPECT_TRUE(machine_->In(0x21) & 0x10) << "COM1's interrupt is masked again";
    int status = 1;
    std::string buffer(1, ' ');
    int count = 0;
    driver_.ReadString(1, buffer, count, status);
    EXPECT_EQ(status, serial::status::kNotOpen);
  }
}

}  // namespace
