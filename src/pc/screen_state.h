#pragma once
#include <cstdint>

#include "pc/memory.h"
#include "pc/screen_view.h"

namespace pc {

// What tells whether the screen a display shows has changed, taken at one
// moment: a screen that has not changed since it was last shown need not be
// shown again, nor the machine wake to show it. Video memory is counted by
// its writes, not compared.
struct ScreenState {
  static ScreenState Of(const Memory& memory, const ScreenView& screen) {
    return ScreenState{memory.VideoWrites(),       screen.CursorRow(), screen.CursorColumn(),
                       screen.CursorVisible(),     screen.Border(),    screen.IsGraphics(),
                       screen.graphics().Changes()};
  }
  bool operator==(const ScreenState&) const = default;

  uint64_t video_writes = 0;
  int cursor_row = -1;
  int cursor_column = -1;
  bool cursor_visible = false;
  uint8_t border = 0;
  bool graphics = false;
  uint64_t graphics_changes = 0;
};

}  // namespace pc
