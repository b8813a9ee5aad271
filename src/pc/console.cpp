#include "pc/console.h"

namespace pc {

void Console::Locate(int row, int column) {
  if (row < 1) row = 1;
  if (row > TextVideo::kRows) row = TextVideo::kRows;
  if (column < 1) column = 1;
  if (column > TextVideo::kColumns) column = TextVideo::kColumns;
  video_.SetCursor(row - 1, column - 1);
}

void Console::Color(int foreground, int background) {
  attr_ = TextVideo::Attribute(foreground, background);
}

void Console::Print(std::string_view text) {
  int row = video_.CursorRow();
  int column = video_.CursorColumn();
  for (char c : text) {
    Put(row, column, static_cast<uint8_t>(c));
    if (column < TextVideo::kColumns - 1) {
      ++column;
    } else if (row < TextVideo::kRows - 1) {
      column = 0;
      ++row;
    }
    // On the last cell of the screen the cursor stays put: no scrolling.
  }
  video_.SetCursor(row, column);
}

void Console::Put(int row, int column, uint8_t ch) {
  if (graphics_.Active())
    graphics_.PutChar(row, column, ch, attr_);
  else
    video_.Put(row, column, ch, attr_);
}

void Console::Cls() {
  if (graphics_.Active()) {
    graphics_.Clear((attr_ >> 4) & 7);
    video_.SetCursor(0, 0);
    return;
  }
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column)
      video_.Put(row, column, ' ', attr_);
  video_.SetCursor(0, 0);
}

}  // namespace pc
