#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vxprint {

// Places on the paper in units of 1/43200 inch, a length that every pitch
// the printers use divides: 60 and 72 dots, 1/216 inch line feeds, 10
// characters and 6 lines an inch, the PCL resolutions.
constexpr int64_t kUnitsPerInch = 43200;
// Letter paper.
constexpr int64_t kPageWidth = kUnitsPerInch * 17 / 2;
constexpr int64_t kPageLength = kUnitsPerInch * 11;
// Text at 10 characters and 6 lines an inch.
constexpr int64_t kCharacterWidth = kUnitsPerInch / 10;
constexpr int64_t kTextLine = kUnitsPerInch / 6;

// Dots of one printer command: an ESC K bit image, whose bytes are columns
// of 8 dots side by side (bit 7 on top), or a PCL raster row, whose bytes
// hold 8 dots each from left to right (bit 7 on the left).
struct DotRun {
  int64_t x = 0;  // the top left dot
  int64_t y = 0;
  int dpi_x = 0;  // the pitch of the dots
  int dpi_y = 0;
  bool columns = false;  // ESC K; else a raster row
  std::string bytes;
};

// A character of text, its cell's top left corner at (x, y).
struct TextChar {
  int64_t x = 0;
  int64_t y = 0;
  uint8_t ch = ' ';
};

// One sheet as the printer put it out.
struct Page {
  std::vector<DotRun> dots;
  std::vector<TextChar> text;
  bool Empty() const { return dots.empty() && text.empty(); }
};

}  // namespace vxprint
