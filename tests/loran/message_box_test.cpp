// The message box keeps every text inside its frame, nothing of it lost
// while the box has rows for it.
#include "loran/message_box.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  // Columns 5 to 75 of a row, trailing blanks removed.
  std::string BoxRow(int row) {
    std::string text = testing_support::Row(*machine_, row);
    return text.size() > 4 ? text.substr(4) : "";
  }
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  common::WorksheetState ws_;
  loran::LoranScreen screen_{*machine_, ws_};
  loran::ScreenWindow window_{*machine_};
  loran::MessageBox box_{window_, screen_};
};

// A row of the box: the frame at columns 5 and 75, the text from a column.
std::string Inside(int column, const std::string& text) {
  std::string inner = std::string(static_cast<size_t>(column - 6), ' ') + text;
  inner.resize(69, ' ');
  return "│" + inner + "│";
}

TEST_F(MessageBoxTest, ALongProblemWrapsInsideTheFrame) {
  const std::string name = "D:\\NOWHERE\\A-LONG-FOLDER-NAME\\ROUTES.GPX";
  struct Case {
    const char* what;
    std::string first, second;
    std::vector<std::string> rows;  // rows 8 to 11
  } cases[] = {
      {"short texts stay where they always stood",
       "Cannot read vxazl.dat.",
       "The saved route sets are not listed.",
       {Inside(6, ""), Inside(10, "Cannot read vxazl.dat."),
        Inside(10, "The saved route sets are not listed."), Inside(6, "")}},
      {"a long first text takes two rows from the left of the box",
       "Cannot write " + name + ": its folder is not there",
       "No GPX file was written.",
       {Inside(6, ""), Inside(7, "Cannot write " + name + ": its folder"),
        Inside(7, "is not there"), Inside(10, "No GPX file was written.")}},
      {"texts longer than the box move up and end in dots",
       std::string(60, 'a') + " " + std::string(60, 'b') + " " + std::string(60, 'c'),
       std::string(60, 'd') + " " + std::string(60, 'e'),
       {Inside(7, std::string(60, 'a')), Inside(7, std::string(60, 'b')),
        Inside(7, std::string(60, 'c')), Inside(7, std::string(60, 'd') + "...")}},
  };
  for (const Case& c : cases) {
    box_.ShowProblem(c.first, c.second);
    std::vector<std::string> rows;
    for (int row = 8; row <= 11; ++row) rows.push_back(BoxRow(row));
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(
        BoxRow(7), "┌" +
                       [] {
                         std::string line;
                         for (int i = 0; i < 69; ++i) line += "─";
                         return line;
                       }() +
                       "┐")
        << c.what;
  }
}

}  // namespace
