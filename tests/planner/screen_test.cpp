#include "planner/screen.h"

#include <gtest/gtest.h>

#include "common/basic_format.h"
#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::Row;

TEST(DrawBar, CentresTheTextRoundingHalvesToEven) {
  struct Case {
    std::string text;
    int column;
  } cases[] = {
      {std::string(70, 'k'), 5},
      {std::string(73, 'd'), 4},                                  // 3.5 becomes 4
      {common::SpacedTitle("AUTOMATIC WAYPOINT SELECTION"), 12},  // 12.5 becomes 12
      {"Escape To The Worksheet", 28},
      {"MAKE SELECTION", 33},
      {"MAKE ENTRY", 35},
  };
  for (const Case& c : cases) {
    auto machine = MakeMachine();
    common::WorksheetState ws;
    planner::Screen screen(*machine, ws);
    screen.DrawBar(1, c.text);
    std::string row = Row(*machine, 1);
    EXPECT_EQ(row.find_first_not_of(' ') + 1, static_cast<size_t>(c.column)) << c.text;
  }
}

TEST(DrawBar, RowTwentyFiveIsWrittenInFullWithoutScrolling) {
  auto machine = MakeMachine();
  common::WorksheetState ws;
  ws.ColorBarText = 15;
  ws.ColorBarBack = 1;
  ws.ColorText = 7;
  ws.ColorBack = 0;
  planner::Screen screen(*machine, ws);
  screen.PrintAt(1, 1, "TITLE");
  screen.ShowMakeSelection();
  EXPECT_EQ(Row(*machine, 1), "TITLE");
  for (int column = 0; column < 80; ++column)
    ASSERT_EQ(machine->video().Attr(24, column), 0x1F) << column;
  EXPECT_EQ(Row(*machine, 25), std::string(32, ' ') + "MAKE SELECTION");
  EXPECT_EQ(machine->console().CurrentAttribute(), 0x07);  // back to text colours
}

TEST(ReadKey, ExtendedKeysComeAsTwoCharacters) {
  auto machine = MakeMachine();
  machine->keyboard().SetScript(pc::KeyScript("q{AltQ}{PgDn}"));
  common::WorksheetState ws;
  planner::Screen screen(*machine, ws);
  EXPECT_EQ(planner::UpperKey(screen.ReadKey()), "Q");
  EXPECT_EQ(screen.ReadKey(), planner::kAltQKey);
  EXPECT_EQ(screen.ReadKey(), std::string("\0\x51", 2));
}

}  // namespace
