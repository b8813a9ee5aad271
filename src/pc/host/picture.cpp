#include "pc/host/picture.h"

#include <array>

#include "pc/fonts.h"

namespace pc::host {

namespace {
constexpr std::array<uint32_t, 16> kPcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The CGA's 320 x 200 palette 1 in high intensity: black, cyan, magenta, white.
constexpr std::array<uint32_t, 4> kCgaFourColours = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
constexpr int kTextCellWidth = 8;
constexpr uint8_t kLeftmostBit = 0x80;
}  // namespace

uint32_t PcColour(int colour) { return kPcPalette[static_cast<size_t>(colour & 15)]; }

uint8_t NearestPcColour(uint32_t rgb) {
  uint8_t best = 0;
  int64_t best_distance = -1;
  for (size_t colour = 0; colour < kPcPalette.size(); ++colour) {
    int64_t distance = 0;
    for (int shift : {16, 8, 0}) {
      int64_t d = static_cast<int64_t>((rgb >> shift) & 0xFF) -
                  static_cast<int64_t>((kPcPalette[colour] >> shift) & 0xFF);
      distance += d * d;
    }
    if (best_distance < 0 || distance < best_distance) {
      best = static_cast<uint8_t>(colour);
      best_distance = distance;
    }
  }
  return best;
}

uint32_t PixelColour(const GraphicsVideo& graphics, int pixel) {
  switch (graphics.Layout().colours) {
    case 2:
      return pixel ? kPcPalette[15] : kPcPalette[0];
    case 4:
      return kCgaFourColours[static_cast<size_t>(pixel & 3)];
    default:
      return PcColour(pixel);
  }
}

Image RenderScreen(const ScreenView& screen) {
  if (screen.IsGraphics()) {
    const GraphicsVideo& g = screen.graphics();
    Image image(g.Width(), g.Height());
    for (int y = 0; y < g.Height(); ++y)
      for (int x = 0; x < g.Width(); ++x) image.Set(x, y, PixelColour(g, g.Pixel(x, y)));
    return image;
  }
  const Font& font = Font8x16();
  Image image(TextVideo::kColumns * kTextCellWidth, TextVideo::kRows * font.height);
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column) {
      uint8_t ch = screen.Char(row, column);
      uint8_t attr = screen.Attr(row, column);
      uint32_t fg = PcColour(attr & 15);
      uint32_t bg = PcColour((attr >> 4) & 7);
      for (int gy = 0; gy < font.height; ++gy) {
        uint8_t bits = font.Row(ch, gy);
        for (int gx = 0; gx < kTextCellWidth; ++gx)
          image.Set(column * kTextCellWidth + gx, row * font.height + gy,
                    (bits & (kLeftmostBit >> gx)) ? fg : bg);
      }
    }
  return image;
}

}  // namespace pc::host
