#pragma once

namespace loran {

// The ways the grid cursor moves. kAfterDigit follows a digit key that placed
// a point; it differs from kEnter only at the unused cell.
enum class CursorMove { kEnter, kAfterDigit, kUp, kDown, kLeft, kRight, kHome, kEnd };

// Moves the cursor (column 1..5, row 1..20) and keeps it off column 5, row 20.
void MoveCursor(CursorMove move, int& column, int& row);

}  // namespace loran
