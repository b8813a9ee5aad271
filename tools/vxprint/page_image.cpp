#include "page_image.h"

#include <algorithm>

#include "pc/fonts.h"

namespace vxprint {

namespace {
constexpr int kTextDpiX = 80;  // 8 pixels a character at 10 an inch
constexpr int kTextDpiY = 96;  // 16 pixels a line at 6 lines an inch
constexpr int64_t kWidestPage = kUnitsPerInch * 14;
constexpr uint8_t kPaper = 0xFF;  // white in every channel
constexpr uint32_t kInk = 0x000000;
constexpr uint8_t kBit7 = 0x80;
constexpr int kGlyphWidth = 8;

int64_t RunEnd(const DotRun& run) {
  int64_t dots = static_cast<int64_t>(run.bytes.size()) * (run.columns ? 1 : 8);
  return run.x + dots * (kUnitsPerInch / run.dpi_x);
}

class Canvas {
 public:
  Canvas(Raster raster, int64_t width)
      : raster_(raster), image_(Pixels(width, raster.dpi_x), Pixels(kPageLength, raster.dpi_y)) {
    std::fill(image_.rgb.begin(), image_.rgb.end(), kPaper);
  }
  // Inks the pixels a rectangle of the paper covers.
  void Fill(int64_t x, int64_t y, int64_t width, int64_t height) {
    int x0 = Pixel(x, raster_.dpi_x), x1 = Pixel(x + width, raster_.dpi_x);
    int y0 = Pixel(y, raster_.dpi_y), y1 = Pixel(y + height, raster_.dpi_y);
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, image_.width), y1 = std::min(y1, image_.height);
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) image_.Set(px, py, kInk);
  }
  pc::host::Image Take() { return std::move(image_); }

 private:
  static int Pixels(int64_t units, int dpi) {
    return static_cast<int>((units * dpi + kUnitsPerInch - 1) / kUnitsPerInch);
  }
  static int Pixel(int64_t units, int dpi) {
    int64_t p = units * dpi / kUnitsPerInch;
    return static_cast<int>(std::clamp<int64_t>(p, -1, 1 << 20));
  }
  Raster raster_;
  pc::host::Image image_;
};

void DrawDots(Canvas& canvas, const DotRun& run) {
  int64_t dot_x = kUnitsPerInch / run.dpi_x, dot_y = kUnitsPerInch / run.dpi_y;
  for (size_t i = 0; i < run.bytes.size(); ++i) {
    auto byte = static_cast<uint8_t>(run.bytes[i]);
    for (int b = 0; b < 8; ++b) {
      if (!(byte & (kBit7 >> b))) continue;
      if (run.columns)
        canvas.Fill(run.x + static_cast<int64_t>(i) * dot_x, run.y + b * dot_y, dot_x, dot_y);
      else
        canvas.Fill(run.x + (static_cast<int64_t>(i) * 8 + b) * dot_x, run.y, dot_x, dot_y);
    }
  }
}

void DrawText(Canvas& canvas, const TextChar& c) {
  const pc::Font& font = pc::Font8x16();
  int64_t pixel_x = kCharacterWidth / kGlyphWidth, pixel_y = kTextLine / font.height;
  for (int gy = 0; gy < font.height; ++gy) {
    uint8_t bits = font.Row(c.ch, gy);
    for (int gx = 0; gx < kGlyphWidth; ++gx)
      if (bits & (kBit7 >> gx))
        canvas.Fill(c.x + gx * pixel_x, c.y + gy * pixel_y, pixel_x, pixel_y);
  }
}

}  // namespace

Raster PageRaster(const Page& page) {
  Raster raster;
  for (const DotRun& run : page.dots) {
    raster.dpi_x = std::max(raster.dpi_x, run.dpi_x);
    raster.dpi_y = std::max(raster.dpi_y, run.dpi_y);
  }
  if (raster.dpi_x == 0) return Raster{kTextDpiX, kTextDpiY};
  if (!page.text.empty()) {
    int k = 1;
    while (raster.dpi_x * k < kTextDpiX || raster.dpi_y * k < kTextDpiY) ++k;
    raster.dpi_x *= k;
    raster.dpi_y *= k;
  }
  return raster;
}

pc::host::Image DrawPage(const Page& page) {
  int64_t right = kPageWidth;
  for (const DotRun& run : page.dots) right = std::max(right, RunEnd(run));
  for (const TextChar& c : page.text) right = std::max(right, c.x + kCharacterWidth);
  Canvas canvas(PageRaster(page), std::min(right, kWidestPage));
  for (const DotRun& run : page.dots) DrawDots(canvas, run);
  for (const TextChar& c : page.text) DrawText(canvas, c);
  return canvas.Take();
}

}  // namespace vxprint
