#include "common/key_help.h"

#include <gtest/gtest.h>

#include "pc/key_script.h"
#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::Row;

// Every cell, attribute, the cursor and (in graphics) the picture and the
// texts over it, to compare a screen before and after.
std::string Everything(pc::Machine& machine) {
  std::string out;
  pc::ScreenView view = machine.Screen();
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) {
      out += static_cast<char>(view.Char(row, column));
      out += static_cast<char>(view.Attr(row, column));
    }
  out += std::to_string(view.CursorRow()) + "," + std::to_string(view.CursorColumn()) +
         (view.CursorVisible() ? "+" : "-") + std::to_string(view.Border()) + "/" +
         std::to_string(machine.console().CurrentAttribute()) + (view.IsGraphics() ? "G" : "T");
  const pc::GraphicsVideo& graphics = machine.graphics_video();
  for (int y = 0; y < graphics.Height(); ++y)
    for (int x = 0; x < graphics.Width(); ++x) out += static_cast<char>('0' + graphics.Pixel(x, y));
  return out;
}

const common::HelpPage kPage{"ROUTE HELP",
                             {{"A", "add a point"}, {"F7, F8", "move the cursor row up, down"}},
                             {"A point is named by identifier."},
                             "Any key goes back to the route"};

class KeyHelpTest : public ::testing::Test {
 protected:
  // The help with this key script; true when it came back (the script did
  // not run out).
  bool Show(const std::string& keys, const common::HelpPage& page = kPage) {
    machine_->keyboard().SetScript(pc::KeyScript(keys));
    try {
      common::ShowHelpPage(*machine_, ws_, page);
      return true;
    } catch (const pc::KeyScriptEnded&) {
      return false;
    }
  }

  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  common::WorksheetState ws_;
};

TEST_F(KeyHelpTest, ShowsTheKeysInAColumnAndTheNotesAfterThem) {
  ASSERT_FALSE(Show(""));
  EXPECT_EQ(Row(*machine_, 1), std::string(30, ' ') + "R O U T E   H E L P");
  EXPECT_EQ(Row(*machine_, 3), " A       add a point");
  EXPECT_EQ(Row(*machine_, 4), " F7, F8  move the cursor row up, down");
  EXPECT_EQ(Row(*machine_, 5), "");
  EXPECT_EQ(Row(*machine_, 6), " A point is named by identifier.");
  EXPECT_EQ(Row(*machine_, 25), std::string(25, ' ') + "Any key goes back to the route");
  // Title and key bars in the bar colours, the lines in the text colours.
  EXPECT_EQ(machine_->video().Attr(0, 0), pc::TextVideo::Attribute(0, 7));
  EXPECT_EQ(machine_->video().Attr(2, 1), pc::TextVideo::Attribute(7, 0));
}

TEST_F(KeyHelpTest, LongTextsWrapUnderTheirOwnColumn) {
  common::HelpPage page{"HELP", {{"G", std::string(70, 'x') + " and then some more words"}}, {}};
  std::vector<std::string> lines = common::HelpLines(page);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " G  " + std::string(70, 'x') + " and");
  EXPECT_EQ(lines[1], "    then some more words");
}

TEST_F(KeyHelpTest, AnyKeyPutsTheTextScreenBackAsItWas) {
  machine_->console().Color(14, 1);
  machine_->console().Locate(10, 20);
  machine_->console().Print("SEATTLE SEA");
  machine_->console().Border(3);
  machine_->console().Locate(12, 33);
  machine_->console().Color(15, 4);
  std::string before = Everything(*machine_);
  for (const char* key : {"X", "{Esc}", "{F1}"}) {
    ASSERT_TRUE(Show(key)) << key;
    EXPECT_TRUE(Everything(*machine_) == before) << key;
  }
  // The key is the help's: nothing is left for the screen.
  EXPECT_FALSE(machine_->keyboard().KeyWaiting());
}

TEST_F(KeyHelpTest, AnyKeyPutsTheGraphicScreenBackAsItWas) {
  struct Case {
    pc::VideoCard card;
    int mode;
  };
  for (Case c : {Case{pc::VideoCard::kCga, pc::video_mode::kCga640},
                 Case{pc::VideoCard::kEga, pc::video_mode::kEga640x350},
                 Case{pc::VideoCard::kHercules, pc::kHerculesGraphics}}) {
    auto draw_chart = [&] {
      machine_ = MakeMachine();
      machine_->SetVideoCard(c.card);
      machine_->console().Locate(5, 5);
      machine_->console().Print("the text page under the picture");
      ASSERT_TRUE(machine_->graphics().Screen(c.mode));
      machine_->graphics().Line(0, 0, 300, 150, 1);
      machine_->graphics().Circle(400, 100, 50, 2);
      machine_->console().Locate(2, 3);
      machine_->console().Print("Route chart");
    };
    draw_chart();
    ASSERT_FALSE(Show(""));
    EXPECT_FALSE(machine_->Screen().IsGraphics()) << "the help stands on a text screen";
    EXPECT_EQ(Row(*machine_, 3), " A       add a point");

    draw_chart();
    std::string before = Everything(*machine_);
    ASSERT_TRUE(Show("X"));
    EXPECT_TRUE(Everything(*machine_) == before) << c.mode;
    // Leaving the picture later still finds the text page it covered.
    machine_->graphics().TextScreen();
    EXPECT_EQ(Row(*machine_, 5), "    the text page under the picture");
  }
}

TEST_F(KeyHelpTest, AHelpTooLongForOnePageGoesOnOverMorePages) {
  common::HelpPage page{"HELP", {}, {}};
  for (int i = 1; i <= 30; ++i)
    page.keys.push_back({std::to_string(i), "key " + std::to_string(i)});
  ASSERT_FALSE(Show("", page));
  EXPECT_EQ(Row(*machine_, 24), " 22  key 22");
  EXPECT_EQ(Row(*machine_, 25), std::string(22, ' ') + "Any key: page 2 of 2   Esc goes back");
  ASSERT_FALSE(Show("X", page));
  EXPECT_EQ(Row(*machine_, 3), " 23  key 23");
  EXPECT_EQ(Row(*machine_, 25), std::string(31, ' ') + "Any key goes back");
  ASSERT_TRUE(Show("XX", page));
  ASSERT_TRUE(Show("{Esc}", page));  // back from the first page
}

}  // namespace
