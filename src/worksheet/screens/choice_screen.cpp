#include "worksheet/screens/choice_screen.h"

#include <algorithm>

#include "common/basic_format.h"
#include "worksheet/rows/point_search.h"

namespace worksheet {

namespace {
constexpr int kPromptRow = 3;
constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 5;
constexpr int kRows = 18;
}  // namespace

std::optional<int> ChoosePoint(WorksheetRun& run, const std::vector<int>& numbers,
                               const std::string& entry) {
  WorksheetScreen& screen = run.screen();
  const int count = static_cast<int>(numbers.size());
  int cursor = 0, top = 0;
  for (;;) {
    cursor = std::clamp(cursor, 0, count - 1);
    if (cursor < top) top = cursor;
    if (cursor >= top + kRows) top = cursor - kRows + 1;
    screen.Begin("CHOOSE A POINT");
    screen.PrintAt(kPromptRow, 1,
                   std::to_string(count) + " points fit \"" + entry + "\": which one is meant?");
    screen.PrintAt(kHeadingRow, 1, "Lib#  Kind     Ident  Name                              Place");
    for (int i = 0; i < kRows && top + i < count; ++i) {
      if (top + i == cursor)
        screen.BarColours();
      else
        screen.ValueColours();
      int n = numbers[static_cast<size_t>(top + i)];
      std::string line =
          common::UsingWhole(n, 4) + "  " + PointDescription(run.ws(), run.details(), n);
      screen.PrintAt(kFirstRow + i, 1, common::UsingText(line, WorksheetScreen::kWidth));
    }
    screen.TextColours();
    screen.DrawBar(WorksheetScreen::kKeyBarRow, "Up/Down Choose  Enter Take  Esc None of them");
    std::string key = screen.ReadKey();
    if (key == std::string(1, static_cast<char>(pc::key::kEnter)))
      return numbers[static_cast<size_t>(cursor)];
    if (key == std::string(1, static_cast<char>(pc::key::kEscape)) ||
        key == ExtendedKey(pc::key::kAltQ))
      return std::nullopt;
    if (key == ExtendedKey(pc::key::kUp))
      --cursor;
    else if (key == ExtendedKey(pc::key::kDown))
      ++cursor;
    else if (key == ExtendedKey(pc::key::kPgUp))
      cursor -= kRows;
    else if (key == ExtendedKey(pc::key::kPgDn))
      cursor += kRows;
    else if (key == ExtendedKey(pc::key::kHome))
      cursor = 0;
    else if (key == ExtendedKey(pc::key::kEnd))
      cursor = count - 1;
    else
      screen.Beep();
  }
}

}  // namespace worksheet
