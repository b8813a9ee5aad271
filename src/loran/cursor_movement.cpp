#include "loran/cursor_movement.h"

#include "loran/loran_tables.h"

namespace loran {

namespace {
bool OnUnusedCell(int column, int row) { return column == kGridColumns && row == kGridRows; }
}  // namespace

void MoveCursor(CursorMove move, int& column, int& row) {
  switch (move) {
    case CursorMove::kEnter:
    case CursorMove::kAfterDigit:
      if (++row > kGridRows) {
        row = 1;
        if (++column > kGridColumns) column = 1;
      }
      // Enter stays on the last usable cell; a digit goes to the column's top.
      if (OnUnusedCell(column, row)) row = move == CursorMove::kEnter ? kGridRows - 1 : 1;
      break;
    case CursorMove::kUp:
      if (--row < 1) row = kGridRows;
      if (OnUnusedCell(column, row)) row = kGridRows - 1;
      break;
    case CursorMove::kDown:
      if (++row > kGridRows) row = 1;
      if (OnUnusedCell(column, row)) row = 1;
      break;
    case CursorMove::kLeft:
      if (--column < 1) column = kGridColumns;
      if (OnUnusedCell(column, row)) column = kGridColumns - 1;
      break;
    case CursorMove::kRight:
      if (++column > kGridColumns) column = 1;
      if (OnUnusedCell(column, row)) column = 1;
      break;
    case CursorMove::kHome:
      column = 1;
      row = 1;
      break;
    case CursorMove::kEnd:
      column = kGridColumns;
      row = kGridRows - 1;
      break;
  }
}

}  // namespace loran
