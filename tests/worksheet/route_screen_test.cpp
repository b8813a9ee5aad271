#include "worksheet/screens/route_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "worksheet_fixture.h"

namespace {

using testing_support::Row;
using testing_support::Rows;

class RouteScreenTest : public worksheet_testing::WorksheetFixture {
 protected:
  // The list rows 4.. as shown, without the screen's other rows.
  std::vector<std::string> List(int rows) {
    std::vector<std::string> all = Rows(*machine_);
    return {all.begin() + 3, all.begin() + 3 + rows};
  }
};

TEST_F(RouteScreenTest, AddingKseaAndKsfo) {
  Outcome o = RunScreens("AKSEA{Enter}AKSFO{Enter}");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(Row(*machine_, 1), std::string(25, ' ') + "R O U T E   W O R K S H E E T" +
                                   std::string(8, ' ') + "data cycle unknown");
  EXPECT_EQ(Row(*machine_, 2), "Library: 3 VORs, 5 waypoints, 1 user, 2 intersections");
  EXPECT_EQ(Row(*machine_, 3),
            " #     Name           Latitude  Longitude  City                 St  Lib#");
  EXPECT_EQ(List(3),
            (std::vector<std::string>{
                " 1 DEP SEATTLE-T SEA  47 26.94N 122 18.56W SEATTLE              WA  1501",
                " 2 DST SAN FRANC SFO  37 37.14N 122 22.50W SAN FRANCISCO        CA  1502", ""}));
  EXPECT_EQ(Row(*machine_, 22), "Departure row 1, destination row 2, 2 rows");
  EXPECT_EQ(Row(*machine_, 25),
            "F1 Help  W Auto  I Interactive  V Victor  L LORAN  N Log  O Options  G File  Esc");
  EXPECT_EQ(Row(*machine_, 23),
            "A/Ins Add  Del/D Del  F7/F8 Move  S/E Dep/Dest  R Rev  U/Y Undo/Redo  X Clear");
  // The cursor row is drawn in the bar colours (black on cyan), the others in
  // the value colour on the background.
  EXPECT_EQ(machine_->video().Attr(4, 0), pc::TextVideo::Attribute(0, 3));
  EXPECT_EQ(machine_->video().Attr(3, 0), pc::TextVideo::Attribute(14, 1));
  EXPECT_EQ(ws_->RouteCount, 2);
  EXPECT_EQ(ws_->RouteNavaid[1], 1501);
  EXPECT_EQ(ws_->RouteText[2][2], "37 37.14");
  EXPECT_EQ(ws_->RouteText[2][3], "122 22.50");
  EXPECT_EQ(ws_->RouteText[2][5], "SAN FRANCISCO");
  EXPECT_EQ(ws_->RouteText[2][8], "CA");
}

TEST_F(RouteScreenTest, ANameAsTheListShowsItIsTaken) {
  RunScreens("ASEATTLE-T SEA{Enter}ASAN FRANC SFO{Enter}");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SAN FRANC SFO");
}

TEST_F(RouteScreenTest, ChoosingAmongSeveralMatches) {
  Outcome o = RunScreens("ASEA{Enter}");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(Row(*machine_, 1), std::string(26, ' ') + "C H O O S E   A   P O I N T");
  EXPECT_EQ(Row(*machine_, 3), "2 points fit \"SEA\": which one is meant?");
  EXPECT_EQ(Row(*machine_, 5),
            "   1  VOR      SEA    SEATTLE VORTAC                    SEATTLE, WA");
  EXPECT_EQ(Row(*machine_, 6),
            "1501  Airport  KSEA   SEATTLE-TACOMA INTL               SEATTLE, WA");

  RunScreens("ASEA{Enter}{Down}{Enter}ASEA{Enter}{Enter}ASEATTLE{Enter}{Esc}");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SEA");
  EXPECT_EQ(ws_->RouteNavaid[1], 1501);
  EXPECT_EQ(ws_->RouteNavaid[2], 1);
}

TEST_F(RouteScreenTest, InsertDeleteAndMove) {
  // Ins puts the point in front of the cursor row, A after it.
  const std::string kFour = "AKSEA{Enter}AKSFO{Enter}APDX{Enter}{Up}{Ins}BTG{Enter}";
  RunScreens(kFour);
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO PORTLAND PDX");
  // The cursor stays on the moved row: BTG down twice, then row 1 deleted.
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kFour + "{F8}{F8}{Home}{Del}");
  EXPECT_EQ(RowNames(), "SAN FRANC SFO PORTLAND PDX BATTLE GRO BTG");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kFour + "{F8}{F8}{Home}D{End}{F7}{Home}{F7}");
  EXPECT_EQ(RowNames(), "SAN FRANC SFO BATTLE GRO BTG PORTLAND PDX");
  EXPECT_EQ(Row(*machine_, 5),
            " 2     BATTLE GRO BTG 45 44.86N 122 35.50W BATTLE GROUND        WA  1504");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);  // the first row cannot go up
  EXPECT_EQ(ws_->RouteText[4][1], "");
}

TEST_F(RouteScreenTest, MarkingDepartureAndDestination) {
  RunScreens("AKSEA{Enter}AKBFI{Enter}AKPDX{Enter}AKSFO{Enter}{Home}{Down}S{Down}E");
  EXPECT_EQ(List(4)[1].substr(0, 6), " 2 DEP");
  EXPECT_EQ(List(4)[2].substr(0, 6), " 3 DST");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 2, destination row 3, 4 rows");
  // The marks are the worksheet's own: they survive in the block.
  Outcome o = RunScreens("{AltQ}");
  EXPECT_EQ(o.exit_code, 0);
  RunScreens("");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 2, destination row 3, 4 rows");
}

TEST_F(RouteScreenTest, TheAutomaticPlanAsksBeforeReplacingPointsBetween) {
  const std::string kThree = "AKSEA{Enter}ABTG{Enter}AKSFO{Enter}";
  Outcome asked = RunScreens(kThree + "W");
  EXPECT_TRUE(asked.keys_ran_out);
  EXPECT_EQ(Row(*machine_, 24), "Replace the 1 point between departure and destination (Y/N)?");
  ws_ = std::make_unique<common::WorksheetState>();
  Outcome kept = RunScreens(kThree + "{Home}AKPDX{Enter}WXN");
  EXPECT_TRUE(kept.keys_ran_out);
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA PORTLAND PDX BATTLE GRO BTG SAN FRANC SFO");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);  // X is no answer
  EXPECT_EQ(RunScreens("W{Esc}").chained, "");
  EXPECT_EQ(RunScreens("WY").chained, "vxaws");
  // Nothing between: nothing to ask.
  ws_ = std::make_unique<common::WorksheetState>();
  EXPECT_EQ(RunScreens("AKSEA{Enter}AKSFO{Enter}W").chained, "vxaws");
  // With every waypoint kind off W says so instead of planning nothing; I
  // still opens the list, where the pilot can switch kinds on.
  ws_->SelectOption = {"NO ", "NO ", "NO", "NO ", "NO "};
  EXPECT_TRUE(RunScreens("W").keys_ran_out);
  EXPECT_EQ(Row(*machine_, 24), "all waypoint kinds are off: O Options");
  EXPECT_EQ(RunScreens("I").chained, "vxaws");
}

TEST_F(RouteScreenTest, UndoTakesBackTheLastChangeOfTheRows) {
  const std::string kThree = "AKSEA{Enter}ABTG{Enter}AKSFO{Enter}";
  struct Case {
    const char* keys;
    const char* rows;
  } cases[] = {
      {"U", "SEATTLE-T SEA BATTLE GRO BTG"},    // the last add
      {"UU", "SEATTLE-T SEA"},                  // and the one before
      {"UUY", "SEATTLE-T SEA BATTLE GRO BTG"},  // Y makes it again
      {"UUYY", "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO"},
      {"UUAKPDX{Enter}Y", "SEATTLE-T SEA PORTLAND PDX"},  // a new change: nothing to redo
      {"{Home}{Del}U", "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO"},
      {"{Home}D{Del}U", "BATTLE GRO BTG SAN FRANC SFO"},
      {"{Home}D{Del}UU", "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO"},
      {"{F7}U", "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO"},
      {"{Home}{F8}{F8}U{Up}", "BATTLE GRO BTG SEATTLE-T SEA SAN FRANC SFO"},
  };
  for (const Case& c : cases) {
    ws_ = std::make_unique<common::WorksheetState>();
    RunScreens(kThree + c.keys);
    EXPECT_EQ(RowNames(), c.rows) << c.keys;
  }
  // A mark is a change too.
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kThree + "{Up}EU");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 1, destination row 3, 3 rows");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens("U");
  EXPECT_EQ(Row(*machine_, 24), "Nothing to undo");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens("Y");
  EXPECT_EQ(Row(*machine_, 24), "Nothing to redo");
  // Twenty steps back at the least.
  std::string many;
  for (int i = 0; i < 22; ++i) many += "AKSEA{Enter}";
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(many + std::string(20, 'U'));
  EXPECT_EQ(ws_->RouteCount, 2);
  EXPECT_EQ(Row(*machine_, 24), "A change of the rows is undone (Y makes it again)");
}

// X clears the whole route once the pilot says yes; U brings it back.
TEST_F(RouteScreenTest, XClearsTheRouteAfterAskingAndUBringsItBack) {
  const std::string kThree = "AKSEA{Enter}ABTG{Enter}AKSFO{Enter}";
  RunScreens(kThree + "X");
  EXPECT_EQ(Row(*machine_, 24), "Clear the whole route (Y/N)?");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kThree + "XN");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kThree + "XY");
  EXPECT_EQ(ws_->RouteCount, 0);
  EXPECT_EQ(Row(*machine_, 24), "The route is cleared (U brings it back)");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kThree + "XYU");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO");
}

// R turns the route round, its marks with it; U turns it back.
TEST_F(RouteScreenTest, ReverseTurnsTheRowsAndTheMarksRound) {
  const std::string kFour = "AKSEA{Enter}AKBFI{Enter}AKPDX{Enter}AKSFO{Enter}{Home}{Down}S";
  RunScreens(kFour + "R");
  EXPECT_EQ(RowNames(), "SAN FRANC SFO PORTLAND PDX SEATTLE BFI SEATTLE-T SEA");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 1, destination row 3, 4 rows");
  EXPECT_EQ(Row(*machine_, 24), "The route is reversed (U undoes it)");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(kFour + "RU");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA SEATTLE BFI PORTLAND PDX SAN FRANC SFO");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 2, destination row 4, 4 rows");
}

TEST_F(RouteScreenTest, F1HAndQuestionMarkShowTheHelpUntilAKey) {
  for (const char* key : {"{F1}", "H", "?"}) {
    RunScreens(key);
    EXPECT_EQ(Row(*machine_, 1), std::string(26, ' ') + "W O R K S H E E T   H E L P") << key;
    EXPECT_EQ(Row(*machine_, 10),
              " U            undo the last change of the rows, and the one before (50 steps)");
    EXPECT_EQ(Row(*machine_, 11), " Y            redo: make the change U undid again");
    EXPECT_EQ(Row(*machine_, 12),
              " X            clear the whole route (it asks first; U brings it back)");
    // Every key the screen takes, also those of the machine.
    EXPECT_EQ(Row(*machine_, 20),
              " G            route files by DOS name (D:\\ROUTES\\SEA.GPX): .gpx .fms .fpl .pln");
    EXPECT_EQ(Row(*machine_, 22),
              " F12          save a picture of the screen as screen-DATE-TIME.png");
    EXPECT_EQ(Row(*machine_, 25), std::string(22, ' ') + "Any key: page 2 of 2   Esc goes back");
  }
  // The notes go on over a second page, the data cycle among them.
  RunScreens("{F1}{Enter}");
  const std::vector<std::string> page2 = Rows(*machine_);
  EXPECT_NE(std::find(page2.begin(), page2.end(),
                      " The library: data cycle unknown (vxnav builds it anew from X-Plane data)"),
            page2.end());
  EXPECT_EQ(Row(*machine_, 25), std::string(25, ' ') + "Any key goes back to the route");
  for (const char* keys : {"{F1}{Enter}{Enter}", "{F1}{Esc}"}) {
    RunScreens(keys);
    EXPECT_EQ(Row(*machine_, 1), std::string(25, ' ') + "R O U T E   W O R K S H E E T" +
                                     std::string(8, ' ') + "data cycle unknown")
        << keys;
  }
}

// A route string is longer than a name: the entry takes it whole.
TEST_F(RouteScreenTest, ARouteStringLongerThanANameIsTakenWhole) {
  const std::string string = "KSEA DCT BTG DCT KSFO DCT BTG DCT KSEA DCT BTG DCT KSFO";
  ASSERT_GT(string.size(), 30u);
  RunScreens("A" + string + "{Enter}");
  EXPECT_EQ(ws_->RouteCount, 7) << Row(*machine_, 24);
}

// A route string of 199 characters: the entry scrolls, a "<" in the
// prompt saying that its start is out of sight; a 201st character beeps.
TEST_F(RouteScreenTest, TheEntryScrollsForALongRouteString) {
  std::string string = "SEA BTG";
  for (int i = 1; i < 25; ++i) string += " SEA BTG";
  ASSERT_EQ(string.size(), 199u);
  RunScreens("A" + string);
  EXPECT_EQ(Row(*machine_, 24), "Point or route string:<" + string.substr(199 - 55));
  RunScreens("A" + string + "{Home}");
  EXPECT_EQ(Row(*machine_, 24), "Point or route string: " + string.substr(0, 56) + ">");
  RunScreens("A" + string + "{Enter}");
  EXPECT_EQ(ws_->RouteCount, 50) << Row(*machine_, 24);
  EXPECT_TRUE(machine_->speaker().Tones().empty());

  RunScreens("A" + string + "XY");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);
  EXPECT_EQ(Row(*machine_, 24), "Point or route string:<" + string.substr(199 - 54) + "X");
}

// What the string says beside its points is told on the message row.
TEST_F(RouteScreenTest, ARunwayInTheEntryIsLeftOutAndSaidSo) {
  RunScreens("AKSEA/16L BTG{Enter}");
  EXPECT_EQ(ws_->RouteCount, 2);
  EXPECT_EQ(Row(*machine_, 24),
            "2 points added; KSEA/16L: the runway is left out, the route takes the airport");
}

TEST_F(RouteScreenTest, WrongEntriesAndKeysBeep) {
  RunScreens("AXYZ{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Not in the library: XYZ");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);
  RunScreens("Q{Del}{F8}");  // no meaning; nothing to delete or move
  EXPECT_EQ(machine_->speaker().Tones().size(), 4u);
  EXPECT_EQ(ws_->RouteCount, 0);
}

TEST_F(RouteScreenTest, LeavingSavesTheBlock) {
  Outcome stay = RunScreens("AKSEA{Enter}{Esc}N");
  EXPECT_TRUE(stay.keys_ran_out);
  EXPECT_EQ(saves_, 0);
  RunScreens("{Esc}");
  EXPECT_EQ(Row(*machine_, 24), "Leave the worksheet (Y/N)?");
  Outcome leave = RunScreens("{Esc}Y");
  EXPECT_EQ(leave.exit_code, 0);
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(RunScreens("{AltQ}").exit_code, 0);
  EXPECT_EQ(saves_, 2);
}

TEST_F(RouteScreenTest, ASaveThatFailsIsToldAndASecondQuitLeavesWithoutIt) {
  save_works_ = false;
  Outcome o = RunScreens("AKSEA{Enter}{AltQ}");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(Row(*machine_, 24),
            "Cannot save the worksheet block; leave again to leave without saving");
  EXPECT_EQ(RunScreens("{AltQ}{AltQ}").exit_code, 1);
}

TEST_F(RouteScreenTest, TheListScrollsWithTheCursor) {
  std::string keys;
  for (int i = 0; i < 20; ++i) keys += "AKSEA{Enter}";
  RunScreens(keys);
  EXPECT_EQ(Row(*machine_, 4).substr(0, 2), " 3");
  EXPECT_EQ(Row(*machine_, 21).substr(0, 6), "20 DST");
  EXPECT_EQ(Row(*machine_, 22),
            "Departure row 1, destination row 20, 20 rows (PgUp/PgDn for more)");
  ws_ = std::make_unique<common::WorksheetState>();
  RunScreens(keys + "{PgUp}");
  EXPECT_EQ(Row(*machine_, 4).substr(0, 6), " 2    ");
}

TEST_F(RouteScreenTest, DamagedLibraryFilesStillGiveAWorkingScreen) {
  // Random bytes where the records should be: every field is some text or
  // number, never a crash.
  std::string noise;
  for (int i = 0; i < 113 * 40 + 7; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
  for (const char* f : {"vxvrnd.dat", "vxvnrnd.dat", "data/vxwrnd.dat", "vxurnd.dat", "vxirnd.dat"})
    dir_.Write(f, noise);
  Outcome o = RunScreens("A#1{Enter}A#1501{Enter}A#4501{Enter}A#6001{Enter}AZZZZ{Enter}WY");
  EXPECT_EQ(o.chained, "vxaws");
  EXPECT_EQ(ws_->RouteCount, 4);
  EXPECT_EQ(ws_->LibraryCount[2], 40);
}

}  // namespace

namespace {

// Keys typed ahead of a refusal were meant for the step refused: the S and E
// of KSEA must not mark rows when A is refused at 99 rows.
TEST_F(RouteScreenTest, KeysTypedAheadOfARefusalAreDropped) {
  ws_->RouteCount = 99;
  for (int r = 1; r <= 99; ++r) ws_->RouteText[r][1] = "P" + std::to_string(r);
  for (char c : std::string("AKSEA\r"))
    machine_->keyboard().Push(pc::key::Char(static_cast<uint8_t>(c)));
  Outcome o = RunScreens("");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(Row(*machine_, 24), "The worksheet holds 99 rows at most");
  EXPECT_EQ(Row(*machine_, 22),
            "Departure row 1, destination row 99, 99 rows (PgUp/PgDn for more)");
  EXPECT_EQ(machine_->speaker().Tones().size(), 1u);
}

// The data-cycle file beside the library: its cycle in the title row, and a
// library whose files do not match it named on the message row.
TEST_F(RouteScreenTest, TheTitleRowShowsTheDataCycleAndAMixedLibraryIsNamed) {
  dir_.Write("data/vxcycle.txt", "vxnav library\r\ncycle 2013.10\r\n");
  RunScreens("");
  EXPECT_EQ(Row(*machine_, 1), std::string(25, ' ') + "R O U T E   W O R K S H E E T" +
                                   std::string(2, ' ') + "data 2013.10 out of date");
  dir_.Write("data/vxcycle.txt", "vxnav library\r\ncycle 2013.10\r\nfile vxwrnd.dat 1 0\r\n");
  RunScreens("");
  EXPECT_EQ(Row(*machine_, 24), "the library in D:\\ is incomplete or mixed: run vxnav again");
}

}  // namespace

namespace {

// Longitudes line up on their right, whatever their degrees; one row is one
// row.
TEST_F(RouteScreenTest, LongitudesAlignRightAndOneRowIsOneRow) {
  RunScreens("AKSEA{Enter}");
  ws_->RouteText[1][3] = "71 00.42";
  RunScreens("");
  EXPECT_EQ(List(1)[0].substr(0, 47), " 1 DEP SEATTLE-T SEA  47 26.94N  71 00.42W SEAT");
  EXPECT_EQ(Row(*machine_, 22), "Departure row 1, destination row 1, 1 row");
}

}  // namespace
