#include "worksheet/screens/options_screen.h"

#include <gtest/gtest.h>

#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

class OptionsScreenTest : public worksheet_testing::WorksheetFixture {};

TEST_F(OptionsScreenTest, ShowsEveryOptionWithItsValue) {
  RunScreens("O");
  EXPECT_EQ(Row(*machine_, 1), std::string(23, ' ') + "W O R K S H E E T   O P T I O N S");
  EXPECT_EQ(Row(*machine_, 3), "  Display adapter                   2 EGA 640 x 350");
  EXPECT_EQ(Row(*machine_, 5), "  Printer type                      10 no printer");
  EXPECT_EQ(Row(*machine_, 13), "  Data path (disks #2 and #3)       D:");
  EXPECT_EQ(Row(*machine_, 23), "  Enter changes it (0..4, or text|cga|ega|hercules)");
  EXPECT_EQ(Row(*machine_, 25),
            std::string(14, ' ') + "Up/Down Choose  Enter Change  Esc Back to the route");
}

TEST_F(OptionsScreenTest, EnterStepsChoicesAndSwitchesAndTypesValues) {
  RunScreens(
      "O{Down}{Down}{Enter}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}{Enter}{Bksp}{Bksp}45{"
      "Enter}");
  EXPECT_EQ(ws_->WsParam[40], 20);
  EXPECT_EQ(ws_->SelectOption[0], "YES");
  EXPECT_EQ(ws_->VorSpacing, 45);
  RunScreens("O{Up}{Enter}{Bksp}9{Enter}");  // the border, last: 0..15
  EXPECT_EQ(ws_->ColorBorder, 9);
  RunScreens("O{Up}{Up}{Enter}{Bksp}9{Enter}");  // the background takes 0..7
  EXPECT_EQ(Row(*machine_, 24), "backcolor takes 0..7, not \"9\"");
  EXPECT_EQ(ws_->ColorBack, 1);
}

// The spacing (60 in a new worksheet) is the ninth setting.
TEST_F(OptionsScreenTest, ANumberIsReplacedByTheFirstDigitAndEditedByTheOtherKeys) {
  const std::string kSpacing = "O{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}";
  struct Case {
    const char* keys;
    float spacing;
  } cases[] = {
      {"80{Enter}", 80},            // not 6080
      {"{Bksp}5{Enter}", 65},       // Backspace keeps the rest
      {"{Left}5{Enter}", 650},      // in front of the last digit
      {"{Home}{Del}7{Enter}", 70},  // the first digit replaced
      {"{End}0{Enter}", 600},       // typed on after the cursor keys
      {"{Right}{Bksp}{Enter}", 6},  // a cursor key at the end moves nowhere
      {"9{Esc}", 60},               // Esc keeps the old value
  };
  for (const Case& c : cases) {
    ws_ = std::make_unique<common::WorksheetState>();
    RunScreens(kSpacing + c.keys);
    EXPECT_EQ(ws_->VorSpacing, c.spacing) << c.keys;
  }
  RunScreens(kSpacing);
  EXPECT_EQ(Row(*machine_, 24), "Waypoint spacing, nautical miles: 60");
  RunScreens(kSpacing + "0{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "spacing takes 1..999, not \"0\"");
  EXPECT_EQ(ws_->VorSpacing, 60);
  // A text goes on from its end.
  RunScreens("O{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Enter}X{Enter}");
  EXPECT_EQ(ws_->OwnerName, "X");
  RunScreens("O{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Enter}Y{Enter}");
  EXPECT_EQ(ws_->OwnerName, "XY");
}

TEST_F(OptionsScreenTest, F1ShowsItsKeysUntilAKey) {
  RunScreens("O{F1}");
  EXPECT_EQ(Row(*machine_, 1),
            std::string(18, ' ') + "W O R K S H E E T   O P T I O N S   H E L P");
  EXPECT_EQ(Row(*machine_, 3), " Up, Down      choose a setting");
  EXPECT_EQ(Row(*machine_, 25), std::string(24, ' ') + "Any key goes back to the options");
  RunScreens("O{F1}{Enter}");
  EXPECT_EQ(Row(*machine_, 1), std::string(23, ' ') + "W O R K S H E E T   O P T I O N S");
}

TEST_F(OptionsScreenTest, ANewDataPathReadsTheLibraryAgain) {
  // E: holds no waypoint file: back on the route the library says so.
  Outcome o = RunScreens(
      "O{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
      "{Enter}{Bksp}{Bksp}E:{Enter}{Esc}");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(ws_->DataPath, "E:");
  EXPECT_EQ(Row(*machine_, 2),
            "3 VORs, 0 wpts, 1 user, 2 ints; missing: E:vxwrnd.dat E:vxvarl.dat +3 more");
  EXPECT_EQ(ws_->LibraryCount[2], 0);
}

}  // namespace
