#pragma once
#include <string>

#include "pc/machine.h"

namespace planner_testing {

// Every cell with its attribute, the cursor, the border and (on a graphic
// screen) every pixel: two screens with the same snapshot look the same.
inline std::string ScreenSnapshot(pc::Machine& machine) {
  std::string out;
  pc::ScreenView view = machine.Screen();
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) {
      out += static_cast<char>(view.Char(row, column));
      out += static_cast<char>(view.Attr(row, column));
    }
  out += std::to_string(view.CursorRow()) + "," + std::to_string(view.CursorColumn()) +
         (view.CursorVisible() ? "+" : "-") + std::to_string(view.Border()) +
         (view.IsGraphics() ? "G" : "T");
  const pc::GraphicsVideo& graphics = machine.graphics_video();
  if (view.IsGraphics())
    for (int y = 0; y < graphics.Height(); ++y)
      for (int x = 0; x < graphics.Width(); ++x)
        out += static_cast<char>('0' + graphics.Pixel(x, y));
  return out;
}

}  // namespace planner_testing
