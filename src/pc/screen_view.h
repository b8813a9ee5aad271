#pragma once
#include <cstdint>

#include "pc/graphics_video.h"
#include "pc/text_video.h"

namespace pc {

// What the screen shows, for displays and dumps: the text page, or in a
// graphics mode the picture with the texts printed over it.
class ScreenView {
 public:
  ScreenView(const TextVideo& text, const GraphicsVideo& graphics)
      : text_(text), graphics_(graphics) {}

  bool IsGraphics() const { return graphics_.Active(); }
  // The 80 x 25 cells: the text page, or the texts over the picture (blank
  // where nothing was printed).
  uint8_t Char(int row, int column) const {
    return IsGraphics() ? graphics_.Text(row, column).ch : text_.Char(row, column);
  }
  uint8_t Attr(int row, int column) const {
    return IsGraphics() ? graphics_.Text(row, column).attr : text_.Attr(row, column);
  }
  int CursorRow() const { return text_.CursorRow(); }
  int CursorColumn() const { return text_.CursorColumn(); }
  // Graphics modes have no text cursor.
  bool CursorVisible() const { return !IsGraphics() && text_.CursorVisible(); }
  uint8_t Border() const { return text_.Border(); }

  const TextVideo& text() const { return text_; }
  const GraphicsVideo& graphics() const { return graphics_; }

 private:
  const TextVideo& text_;
  const GraphicsVideo& graphics_;
};

}  // namespace pc
