#include "worksheet/options_screen.h"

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
  RunScreens("O{Down}{Down}{Enter}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}{Enter}{Bksp}{Bksp}45{Enter}");
  EXPECT_EQ(ws_->WsParam[40], 20);
  EXPECT_EQ(ws_->SelectOption[0], "YES");
  EXPECT_EQ(ws_->VorSpacing, 45);
  RunScreens("O{Up}{Enter}{Bksp}9{Enter}");  // the border, last: 0..15
  EXPECT_EQ(ws_->ColorBorder, 9);
  RunScreens("O{Up}{Up}{Enter}{Bksp}9{Enter}");  // the background takes 0..7
  EXPECT_EQ(Row(*machine_, 24), "backcolor takes 0..7, not \"9\"");
  EXPECT_EQ(ws_->ColorBack, 1);
}

TEST_F(OptionsScreenTest, ANewDataPathReadsTheLibraryAgain) {
  // E: holds no waypoint file: back on the route the library says so.
  Outcome o = RunScreens("O{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
                         "{Enter}{Bksp}{Bksp}E:{Enter}{Esc}");
  EXPECT_TRUE(o.keys_ran_out);
  EXPECT_EQ(ws_->DataPath, "E:");
  EXPECT_EQ(Row(*machine_, 2),
            "Library: 3 VORs, 0 waypoints, 1 user, 2 intersections; missing: E:vxwrnd.dat");
  EXPECT_EQ(ws_->LibraryCount[2], 0);
}

}  // namespace
