#pragma once
#include <string_view>

#include "pc/text_video.h"

namespace pc {

// The text screen as the programs' BASIC saw it: LOCATE, COLOR, PRINT, CLS.
// Rows and columns count from 1. Text is code page 437 bytes.
class Console {
 public:
  explicit Console(TextVideo& video) : video_(video) {}

  void Locate(int row, int column);
  // Foreground 0..15, plus 16 to blink; background 0..7.
  void Color(int foreground, int background);
  // Writes at the cursor and moves it on, wrapping at column 80. Writing the
  // last cell of row 25 never scrolls the screen.
  void Print(std::string_view text);
  // Clears the screen in the current background and homes the cursor.
  void Cls();
  void Border(int colour) { video_.SetBorder(static_cast<uint8_t>(colour & 15)); }
  void ShowCursor(bool visible) { video_.SetCursorVisible(visible); }

  int Row() const { return video_.CursorRow() + 1; }
  int Column() const { return video_.CursorColumn() + 1; }
  uint8_t CurrentAttribute() const { return attr_; }

  TextVideo& Video() { return video_; }

 private:
  TextVideo& video_;
  uint8_t attr_ = 0x07;
};

}  // namespace pc
