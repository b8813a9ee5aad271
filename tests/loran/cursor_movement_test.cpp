#include "loran/cursor_movement.h"

#include <gtest/gtest.h>

namespace {

using loran::CursorMove;

struct MoveCase {
  CursorMove move;
  int column, row;        // from
  int to_column, to_row;  // to
};

class CursorMovementTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorMovementTest, LandsWhereTheTableSays) {
  MoveCase c = GetParam();
  int column = c.column, row = c.row;
  loran::MoveCursor(c.move, column, row);
  EXPECT_EQ(column, c.to_column);
  EXPECT_EQ(row, c.to_row);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMovementTest,
    ::testing::Values(
        MoveCase{CursorMove::kEnter, 1, 1, 1, 2}, MoveCase{CursorMove::kEnter, 2, 20, 3, 1},
        MoveCase{CursorMove::kEnter, 4, 20, 5, 1},
        MoveCase{CursorMove::kEnter, 5, 19, 5, 19},  // stays off cell 100
        MoveCase{CursorMove::kAfterDigit, 3, 7, 3, 8},
        MoveCase{CursorMove::kAfterDigit, 1, 20, 2, 1},
        MoveCase{CursorMove::kAfterDigit, 5, 19, 5, 1}, MoveCase{CursorMove::kUp, 3, 5, 3, 4},
        MoveCase{CursorMove::kUp, 2, 1, 2, 20}, MoveCase{CursorMove::kUp, 5, 1, 5, 19},
        MoveCase{CursorMove::kDown, 2, 20, 2, 1}, MoveCase{CursorMove::kDown, 5, 19, 5, 1},
        MoveCase{CursorMove::kLeft, 3, 9, 2, 9}, MoveCase{CursorMove::kLeft, 1, 7, 5, 7},
        MoveCase{CursorMove::kLeft, 1, 20, 4, 20}, MoveCase{CursorMove::kRight, 5, 7, 1, 7},
        MoveCase{CursorMove::kRight, 4, 20, 1, 20}, MoveCase{CursorMove::kHome, 4, 13, 1, 1},
        MoveCase{CursorMove::kEnd, 2, 2, 5, 19}));

}  // namespace
