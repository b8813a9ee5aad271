#pragma once
#include <array>
#include <cstdint>

#include "pc/screen_view.h"
#include "pc/text_video.h"

namespace pc {

// Everything of the screen a display shows, taken at one moment, so that a
// screen that has not changed since it was last shown need not be shown
// again (nor the machine wake to show it).
struct ScreenState {
  static ScreenState Of(const ScreenView& screen);
  bool operator==(const ScreenState&) const = default;

  std::array<uint16_t, TextVideo::kRows * TextVideo::kColumns> cells{};
  int cursor_row = -1;
  int cursor_column = -1;
  bool cursor_visible = false;
  uint8_t border = 0;
  bool graphics = false;
  uint64_t graphics_changes = 0;
};

inline ScreenState ScreenState::Of(const ScreenView& screen) {
  ScreenState state;
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column)
      state.cells[static_cast<size_t>(row * TextVideo::kColumns + column)] =
          static_cast<uint16_t>(screen.Char(row, column) | screen.Attr(row, column) << 8);
  state.cursor_row = screen.CursorRow();
  state.cursor_column = screen.CursorColumn();
  state.cursor_visible = screen.CursorVisible();
  state.border = screen.Border();
  state.graphics = screen.IsGraphics();
  state.graphics_changes = screen.graphics().Changes();
  return state;
}

}  // namespace pc
