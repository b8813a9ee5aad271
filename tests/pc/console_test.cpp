#include "pc/console.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::Row;

TEST(Console, PrintWrapsAtColumn80AndNeverScrollsFromTheLastCell) {
  auto machine = MakeMachine();
  pc::Console& console = machine->console();
  console.Locate(1, 1);
  console.Print("top");
  console.Locate(24, 79);
  console.Print("abcd");  // 79, 80, then row 25 columns 1, 2
  EXPECT_EQ(Row(*machine, 24).substr(78), "ab");
  EXPECT_EQ(Row(*machine, 25), "cd");
  console.Locate(25, 1);
  console.Print(std::string(80, 'x'));
  EXPECT_EQ(Row(*machine, 25), std::string(80, 'x'));
  EXPECT_EQ(Row(*machine, 1), "top");  // nothing scrolled
  EXPECT_EQ(console.Row(), 25);
}

TEST(Console, ColourMakesTheAttributeWithBlink) {
  auto machine = MakeMachine();
  pc::Console& console = machine->console();
  console.Color(23, 1);  // 7 + 16 blinks, on blue
  console.Locate(10, 10);
  console.Print("X");
  EXPECT_EQ(machine->video().Attr(9, 9), 0x97);
  console.Color(14, 4);
  console.Cls();
  EXPECT_EQ(machine->video().Attr(24, 79), 0x4E);
  EXPECT_EQ(machine->video().Char(24, 79), ' ');
  EXPECT_EQ(console.Row(), 1);
}

}  // namespace
