#include <gtest/gtest.h>

#include "loran_session.h"
#include "receiver_line.h"

namespace {

using loran_testing::GridRow;

class ProgrammingScreenTest : public loran_testing::LoranSession {
 protected:
  void SetUp() override {
    LoranSession::SetUp();
    SetPoints({"KLAX", "SAN DIEGO INTL AIRPORT", "PDZ"});
  }
  // Positions 1..9 of a route.
  std::vector<int> Route(int r) {
    auto& route = State().RouteTable[static_cast<size_t>(r)];
    return std::vector<int>(route.begin() + 1, route.end());
  }
};

constexpr uint8_t kBarAttr = 0x70;    // black on white: the default bar colours
constexpr uint8_t kValueAttr = 0x0F;  // ColorValue 15 on ColorBack 0
constexpr uint8_t kLineAttr = 0x0F;   // bright white on ColorBack

TEST_F(ProgrammingScreenTest, FirstScreenOfAThreePointWorksheet) {
  EXPECT_EQ(Run(""), kScriptEnded);
  std::vector<std::string> rows = testing_support::Rows(*machine_);
  std::vector<std::string> expected(25);
  expected[0] = std::string(17, ' ') + "L O N G   R A N G E R   P R O G R A M M I N G";
  expected[2] = GridRow({"  KLAX"});
  expected[3] = GridRow({"  SAN DIEGO IN"});
  expected[4] = GridRow({"  PDZ"});
  for (int r = 6; r <= 22; ++r) expected[static_cast<size_t>(r - 1)] = GridRow({});
  expected[23] = std::string(29, ' ') + "Current Loran Route: 1";
  // Every key of the screen, the GPX file and the help too.
  expected[24] = std::string(3, ' ') +
                 "F1-F9  1-9  SPACE  Save  Recall  Delete  Xport  Gpx  Options  Help  ESCape";
  EXPECT_EQ(rows, expected);

  EXPECT_EQ(Attr(1, 1), kBarAttr);
  EXPECT_EQ(Attr(25, 80), kBarAttr);
  EXPECT_EQ(Attr(3, 1), kLineAttr);
  EXPECT_EQ(Attr(22, 80), kLineAttr);
  for (int column = 2; column <= 15; ++column) EXPECT_EQ(Attr(3, column), kBarAttr) << column;
  EXPECT_EQ(Attr(4, 4), kValueAttr);
  EXPECT_EQ(Attr(24, 30), 0x07);  // the label in ColorText
  EXPECT_EQ(Attr(24, 51), kValueAttr);
  EXPECT_EQ(Beeps(), 0u);
  // The first run makes the control file and no route set file.
  EXPECT_TRUE(HasFile("vxazctrl.dat"));
  EXPECT_FALSE(HasFile("vxazl.dat"));
}

TEST_F(ProgrammingScreenTest, DigitsPlacePointsAndAdvanceTheCursor) {
  Run("123");
  EXPECT_EQ(Route(1), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(State().SetModified);
  EXPECT_EQ(State().CursorRow, 4);
  EXPECT_EQ(State().CursorColumn, 1);
  EXPECT_EQ(Row(3), GridRow({"1 KLAX"}));
  EXPECT_EQ(Row(4), GridRow({"2 SAN DIEGO IN"}));
  EXPECT_EQ(Row(5), GridRow({"3 PDZ"}));
  EXPECT_EQ(Attr(3, 2), kValueAttr);  // no longer the cursor cell
  EXPECT_EQ(Attr(6, 2), kBarAttr);    // the cursor, on an empty cell
  // A digit on an empty cell only beeps.
  Run("1{Up}{Up}{Up}{Up}{Home}{Down}{Down}{Down}9");
  EXPECT_EQ(Route(1), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Beeps(), 1u);
}

TEST_F(ProgrammingScreenTest, ThreeOnThePointAtPositionOneMovesIt) {
  Run("1{Up}3");
  EXPECT_EQ(Route(1), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Row(3), GridRow({"3 KLAX"}));
  // The same digit again leaves the route as it is and still moves on.
  Run("1{Up}1");
  EXPECT_EQ(Route(1), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(State().CursorRow, 2);
  // A digit that takes another point's position clears that point's digit.
  Run("1{Down}1");
  EXPECT_EQ(Route(1), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Row(3), GridRow({"  KLAX"}));
  EXPECT_EQ(Row(5), GridRow({"1 PDZ"}));
}

TEST_F(ProgrammingScreenTest, RemovingPositionTwoOfARouteOneToFiveClosesTheGap) {
  for (const char* remove : {" ", "{Del}", "0"}) {
    SetPoints({"A1", "A2", "A3", "A4", "A5"});
    Run(std::string("12345{Home}{Down}") + remove);
    EXPECT_EQ(Route(1), (std::vector<int>{1, 3, 4, 5, 0, 0, 0, 0, 0})) << remove;
    EXPECT_EQ(Row(3), GridRow({"1 A1"}));
    EXPECT_EQ(Row(4), GridRow({"  A2"}));
    EXPECT_EQ(Row(5), GridRow({"2 A3"}));
    EXPECT_EQ(Row(7), GridRow({"4 A5"}));
    EXPECT_EQ(Beeps(), 0u);
  }
}

TEST_F(ProgrammingScreenTest, RemovingDoesNotCountAsAChange) {
  // Removing a point from an unchanged set leaves nothing to ask about.
  ws_->RouteText[1][1] = "KLAX";
  Run("{Del} {Esc}");
  EXPECT_FALSE(State().SetModified);
  EXPECT_EQ(Run("{Del}{Esc}"), "vxrt");
}

TEST_F(ProgrammingScreenTest, F5OnAnEmptyRouteShowsNoDigitsAndRouteFive) {
  Run("12{F5}");
  EXPECT_EQ(State().CurrentRoute, 5);
  EXPECT_EQ(Row(3), GridRow({"  KLAX"}));
  EXPECT_EQ(Row(4), GridRow({"  SAN DIEGO IN"}));
  EXPECT_EQ(Row(24), std::string(29, ' ') + "Current Loran Route: 5");
  // The points of route 1 are still there.
  Run("12{F5}{F1}");
  EXPECT_EQ(Row(3), GridRow({"1 KLAX"}));
  EXPECT_EQ(Row(24), std::string(29, ' ') + "Current Loran Route: 1");
}

TEST_F(ProgrammingScreenTest, LeftAndRightOnRowTwentyStepOverTheUnusedCell) {
  Run("{Up}{Left}");
  EXPECT_EQ(State().CursorColumn, 4);
  EXPECT_EQ(State().CursorRow, 20);
  EXPECT_EQ(Attr(22, 50), kBarAttr);
  Run("{Up}{Left}{Right}");
  EXPECT_EQ(State().CursorColumn, 1);
  EXPECT_EQ(State().CursorRow, 20);
  EXPECT_EQ(Attr(22, 50), 0x0F);
  EXPECT_EQ(Attr(22, 67), 0x07);  // cell 100 is never drawn (only its mark column is)
}

TEST_F(ProgrammingScreenTest, EscAtOnceChainsBackWithoutAQuestion) {
  ws_->WsParam[20] = 7;
  EXPECT_EQ(Run("{Esc}"), "vxrt");
  EXPECT_EQ(ws_->WsParam[20], 7);
  EXPECT_NE(Row(12), std::string(27, ' ') + "Return to worksheet (y/n)?");
}

TEST_F(ProgrammingScreenTest, EscAfterOneDigitAsksAndOnlyYLeaves) {
  EXPECT_EQ(Run("1{Esc}"), kScriptEnded);
  std::vector<std::string> rows = testing_support::Rows(*machine_);
  std::vector<std::string> expected(25);
  expected[11] = std::string(27, ' ') + "Return to worksheet (y/n)?";
  EXPECT_EQ(rows, expected);
  // Other keys are ignored, without a beep; N and Esc go back to the grid.
  for (const char* back : {"n", "N", "{Esc}"}) {
    EXPECT_EQ(Run(std::string("1{Esc}Q{AltQ}{Enter}") + back), kScriptEnded);
    EXPECT_EQ(Row(3), GridRow({"1 KLAX"})) << back;
    EXPECT_EQ(Attr(4, 2), kBarAttr);  // the cursor where it was
    EXPECT_EQ(Beeps(), 0u);
  }
  ws_->WsParam[20] = 3;
  EXPECT_EQ(Run("1{Esc}y"), "vxrt");
  EXPECT_EQ(ws_->WsParam[20], 3);
}

TEST_F(ProgrammingScreenTest, AltQLeavesAtOnceWithNinetyNine) {
  EXPECT_EQ(Run("12{AltQ}"), "vxrt");
  EXPECT_EQ(ws_->WsParam[20], 99);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(ProgrammingScreenTest, KeysWithoutAMeaningBeepAndAltXTurnsOnDiagnostics) {
  Run("Q{F10}{PgUp}");
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_FALSE(State().DiagnosticMode);
  Run("{AltX}");
  EXPECT_TRUE(State().DiagnosticMode);
}

TEST_F(ProgrammingScreenTest, XExportsTheRoutesBuiltHereAndComesBackToTheScreen) {
  for (size_t i = 1; i <= 3; ++i) {
    ws_->RouteText[i][2] = "4" + std::to_string(i) + " 00.00";
    ws_->RouteText[i][3] = "10" + std::to_string(i) + " 30.00";
  }
  loran_testing::ReceiverOnLine rx(*machine_);
  EXPECT_EQ(Run("1{Down}2xn"), kScriptEnded);
  EXPECT_EQ(rx.Commands(), (std::vector<std::string>{
                               "SDSPL,4100.00,N,10130.00,W,001", "SDSPL,4200.00,N,10230.00,W,002",
                               "SDSPL,4300.00,N,10330.00,W,003",
                               "SDSRT,1,01,03,00,00,00,00,00,00,00", "SDSEM,03"}));
  EXPECT_EQ(Row(1), std::string(17, ' ') + "L O N G   R A N G E R   P R O G R A M M I N G");
  EXPECT_EQ(Row(24), std::string(29, ' ') + "Current Loran Route: 1");
  EXPECT_FALSE(State().DiagnosticMode);
}

TEST_F(ProgrammingScreenTest, AltXExportsWithDiagnosticsOnThePrinter) {
  auto printer = std::make_unique<testing_support::FakePrinter>();
  std::shared_ptr<std::string> printed = printer->received();
  machine_ = testing_support::MakeMachine(std::move(printer));  // COM1 has no UART
  SetPoints({});
  EXPECT_EQ(Run("{AltX}N"), kScriptEnded);
  EXPECT_TRUE(State().DiagnosticMode);
  EXPECT_EQ(printed->substr(0, printed->find("Chars")),
            "Error opening comm port\r\nError clearing filters\r\nError sending attn char\r\n");
  EXPECT_NE(printed->find("SDSEM,00\r"), std::string::npos);
}

TEST_F(ProgrammingScreenTest, AHundredPointsAreCutToNinetyNineAndCellHundredStaysBlank) {
  std::vector<std::string> names;
  for (int i = 1; i <= 100; ++i) names.push_back("P" + std::to_string(i));
  SetPoints(names);
  Run("{End}");
  EXPECT_EQ(ws_->RouteCount, 99);
  EXPECT_EQ(Row(21), GridRow({"  P19", "  P39", "  P59", "  P79", "  P99"}));
  EXPECT_EQ(Row(22), GridRow({"  P20", "  P40", "  P60", "  P80"}));
  EXPECT_EQ(State().CursorColumn, 5);
  EXPECT_EQ(State().CursorRow, 19);
  // Enter on the last usable cell stays there; a digit goes to the column's top.
  Run("{End}{Enter}");
  EXPECT_EQ(State().CursorRow, 19);
  Run("{End}4");
  EXPECT_EQ(State().CursorRow, 1);
  EXPECT_EQ(State().CursorColumn, 5);
  EXPECT_EQ(State().RouteTable[1][4], 99);
}

TEST_F(ProgrammingScreenTest, AnEmptyWorksheetShowsAnEmptyGridWhereOnlyDigitsBeep) {
  SetPoints({});
  for (int i = 1; i <= 3; ++i) ws_->RouteText[static_cast<size_t>(i)][1].clear();
  Run("{Del} 0");
  EXPECT_EQ(Beeps(), 0u);
  Run("159");
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_EQ(Row(3), GridRow({}));
  EXPECT_FALSE(State().SetModified);
}

}  // namespace

namespace {

class LoranHelpTest : public loran_testing::LoranSession {};

// F1..F9 choose routes here, so the help is on H and ?.
TEST_F(LoranHelpTest, HAndQuestionMarkShowTheKeysAndAnyKeyGivesTheScreenBack) {
  SetPoints({"KLAX", "KSFO", "KSEA"});
  Run("{F3}1{Down}");
  std::vector<std::string> before = testing_support::Rows(*machine_);
  uint8_t cursor_cell = Attr(5, 2);
  for (const char* key : {"H", "?"}) {
    Run(std::string("{F3}1{Down}") + key);
    EXPECT_EQ(Row(1), std::string(18, ' ') + "L O R A N   P R O G R A M M I N G   H E L P") << key;
    EXPECT_EQ(Row(3), " F1..F9         choose LORAN route 1..9 to build (row 24 names it)");
    EXPECT_EQ(Row(25), std::string(24, ' ') + "Any key goes back to the routes");
    Run(std::string("{F3}1{Down}") + key + "{F1}");
    EXPECT_EQ(testing_support::Rows(*machine_), before) << key;
    EXPECT_EQ(Attr(5, 2), cursor_cell);
    EXPECT_EQ(State().CurrentRoute, 3) << "the key is the help's";
  }
}

TEST_F(LoranHelpTest, F1OnTheOptionsScreenShowsItsKeys) {
  SetPoints({"KLAX"});
  Run("O");
  std::vector<std::string> before = testing_support::Rows(*machine_);
  Run("O{F1}");
  EXPECT_EQ(Row(1), std::string(16, ' ') + "L O N G   R A N G E R   O P T I O N S   H E L P");
  EXPECT_EQ(Row(3),
            " P         choose the serial port: then 1 for COM1 or 2 for COM2, Esc keeps it");
  Run("O{F1}E");
  EXPECT_EQ(testing_support::Rows(*machine_), before);
  EXPECT_EQ(Beeps(), 0u);
}

}  // namespace
