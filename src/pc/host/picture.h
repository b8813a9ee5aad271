#pragma once
#include <cstdint>
#include <vector>

#include "pc/screen_view.h"

namespace pc::host {

// An RGB picture, 3 bytes a pixel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}
  void Set(int x, int y, uint32_t colour) {
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    rgb[at] = static_cast<uint8_t>(colour >> 16);
    rgb[at + 1] = static_cast<uint8_t>(colour >> 8);
    rgb[at + 2] = static_cast<uint8_t>(colour);
  }
  uint32_t Get(int x, int y) const {
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return static_cast<uint32_t>(rgb[at] << 16 | rgb[at + 1] << 8 | rgb[at + 2]);
  }
};

// The 16 colours of the PC's text and EGA palette, as 0xRRGGBB.
uint32_t PcColour(int colour);
// The one of those 16 nearest to a colour.
uint8_t NearestPcColour(uint32_t rgb);
// The colour a pixel value of the current graphics mode shows.
uint32_t PixelColour(const GraphicsVideo& graphics, int pixel);

// The screen as it looks: a graphics mode at its own resolution and colours,
// a text screen drawn with the 8 x 16 font (640 x 400).
Image RenderScreen(const ScreenView& screen);

}  // namespace pc::host
