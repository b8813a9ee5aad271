#pragma once
#include <string_view>

#include "pc/graphics_video.h"
#include "pc/text_video.h"

namespace pc {

// The text screen as the programs' BASIC saw it: LOCATE, COLOR, PRINT, CLS.
// Rows and columns count from 1. Text is code page 437 bytes. In a graphics
// mode the same calls write over the picture.
class Console {
 public:
  Console(TextVideo& video, GraphicsVideo& graphics) : video_(video), graphics_(graphics) {}

  void Locate(int row, int column);
  // Foreground 0..15, plus 16 to blink; background 0..7.
  void Color(int foreground, int background);
  // Writes at the cursor and moves it on, wrapping at column 80. Writing the
  // last cell of row 25 never scrolls the screen.
  void Print(std::string_view text);
  // Clears the screen (or the picture) in the current background and homes
  // the cursor.
  void Cls();
  void Border(int colour) { video_.SetBorder(static_cast<uint8_t>(colour & 15)); }
  void ShowCursor(bool visible) { video_.SetCursorVisible(visible); }

  int Row() const { return video_.CursorRow() + 1; }
  int Column() const { return video_.CursorColumn() + 1; }
  uint8_t CurrentAttribute() const { return attr_; }
  void SetAttribute(uint8_t attr) { attr_ = attr; }
  // The colour of COLOR's first argument without its blink: the default
  // colour of graphics too.
  int Foreground() const { return attr_ & 15; }

  TextVideo& Video() { return video_; }

 private:
  void Put(int row, int column, uint8_t ch);

  TextVideo& video_;
  GraphicsVideo& graphics_;
  uint8_t attr_ = 0x07;
};

}  // namespace pc
