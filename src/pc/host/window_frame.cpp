#include "pc/host/window_frame.h"

#include <algorithm>

#include "pc/fonts.h"
#include "pc/text_video.h"

namespace pc::host {

namespace {
constexpr int kMonitorWidth = 640;
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
constexpr int kCellWidth = 8;
// The underline cursor: the last two scan lines of the cell.
constexpr int kCursorLines = 2;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr int kBackgroundShift = 4;
constexpr int kBaseColourMask = 0x07;
constexpr int kForegroundMask = 0x0F;

// Blinking cells off: their character cells drawn in the background alone.
void HideBlinking(const ScreenView& screen, Image& image) {
  int cell_height = Font8x16().height;
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column) {
      uint8_t attr = screen.Attr(row, column);
      if (!(attr & TextVideo::kBlinkBit)) continue;
      uint32_t bg = PcColour((attr >> kBackgroundShift) & kBaseColourMask);
      for (int y = 0; y < cell_height; ++y)
        for (int x = 0; x < kCellWidth; ++x)
          image.Set(column * kCellWidth + x, row * cell_height + y, bg);
    }
}

void DrawCursor(const ScreenView& screen, Image& image) {
  int row = screen.CursorRow();
  int column = screen.CursorColumn();
  if (row < 0 || row >= TextVideo::kRows || column < 0 || column >= TextVideo::kColumns) return;
  int cell_height = Font8x16().height;
  uint32_t fg = PcColour(screen.Attr(row, column) & kForegroundMask);
  for (int y = cell_height - kCursorLines; y < cell_height; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      image.Set(column * kCellWidth + x, row * cell_height + y, fg);
}
}  // namespace

PictureRect FitPicture(int area_width, int area_height, int source_width) {
  int unit = std::max(source_width, 1);
  while (unit < kMonitorWidth) unit *= 2;
  int factor = 1;
  while ((factor + 1) * unit <= area_width &&
         (factor + 1) * unit * kAspectHeight / kAspectWidth <= area_height)
    ++factor;
  PictureRect rect;
  rect.width = factor * unit;
  rect.height = rect.width * kAspectHeight / kAspectWidth;
  if (rect.width > area_width || rect.height > area_height) {
    // Too small for even one step: as large as fits.
    rect.width = std::min(area_width, area_height * kAspectWidth / kAspectHeight);
    rect.height = rect.width * kAspectHeight / kAspectWidth;
  }
  rect.width = std::max(rect.width, 1);
  rect.height = std::max(rect.height, 1);
  rect.x = (area_width - rect.width) / 2;
  rect.y = (area_height - rect.height) / 2;
  return rect;
}

void ComposeFrame(const ScreenView& screen, const PictureRect& rect, FrameMoment moment,
                  Frame& frame) {
  Image source = RenderScreen(screen);
  if (!screen.IsGraphics()) {
    if (!moment.blink_on) HideBlinking(screen, source);
    if (moment.cursor_on && screen.CursorVisible()) DrawCursor(screen, source);
  }
  frame.argb.assign(static_cast<size_t>(frame.width) * frame.height,
                    kOpaque | PcColour(screen.Border()));
  std::vector<int> source_x(static_cast<size_t>(std::max(rect.width, 0)));
  for (int x = 0; x < rect.width; ++x)
    source_x[static_cast<size_t>(x)] = x * source.width / rect.width;
  for (int y = 0; y < rect.height; ++y) {
    int frame_y = rect.y + y;
    if (frame_y < 0 || frame_y >= frame.height) continue;
    int sy = y * source.height / rect.height;
    uint32_t* out = frame.argb.data() + static_cast<size_t>(frame_y) * frame.width;
    for (int x = 0; x < rect.width; ++x) {
      int frame_x = rect.x + x;
      if (frame_x < 0 || frame_x >= frame.width) continue;
      out[frame_x] = kOpaque | source.Get(source_x[static_cast<size_t>(x)], sy);
    }
  }
}

Image UndoScaling(const Image& scaled, int source_width, int source_height) {
  Image out(source_width, source_height);
  if (scaled.width < source_width || scaled.height < source_height) return out;
  // Scaled pixel d shows source pixel d * source / scaled (rounded down), so
  // source pixel s covers scaled pixels ceil(s * scaled / source) onwards.
  auto middle = [](int s, int source, int scaled_size) {
    auto first = [&](int n) {
      return static_cast<int>((int64_t{n} * scaled_size + source - 1) / source);
    };
    return (first(s) + first(s + 1) - 1) / 2;
  };
  for (int y = 0; y < source_height; ++y) {
    int sy = middle(y, source_height, scaled.height);
    for (int x = 0; x < source_width; ++x)
      out.Set(x, y, scaled.Get(middle(x, source_width, scaled.width), sy));
  }
  return out;
}

}  // namespace pc::host
