#pragma once
#include <cstdint>
#include <vector>

#include "pc/host/picture.h"
#include "pc/screen_view.h"

namespace pc::host {

// Where the screen's picture goes in a window's drawable area.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PictureRect&) const = default;
};

// The picture in the 4:3 shape of the monitors of the time, as large as the
// area allows: its width a whole multiple of the source's, rounded up to at
// least 640 (320-pixel modes doubled), its height three quarters of that, and
// centred. Below the first whole step it is shrunk to fit.
PictureRect FitPicture(int area_width, int area_height, int source_width);

// A window's drawable area as 0xAARRGGBB pixels, rows from the top.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

struct FrameMoment {
  bool blink_on = true;    // blinking characters shown
  bool cursor_on = false;  // the text cursor drawn, where the screen has one
  bool operator==(const FrameMoment&) const = default;
};

// The screen as the window shows it: the border colour around the picture,
// text with its blink and cursor, graphics pixel for pixel, scaled to rect by
// whole pixels (each picture pixel keeps its colour).
void ComposeFrame(const ScreenView& screen, const PictureRect& rect, FrameMoment moment,
                  Frame& frame);

// A picture of the screen scaled up as the window scales it, back at the
// source's size: each source pixel read at the middle of its scaled area.
Image UndoScaling(const Image& scaled, int source_width, int source_height);

}  // namespace pc::host
