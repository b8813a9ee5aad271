#include "pc/graphics_video.h"

#include "pc/fonts.h"

namespace pc {

namespace {
// What a graphics mode overwrites of conventional memory (the text pages of
// a CGA or Hercules card, the window at A000h), kept aside while it is on.
constexpr uint32_t kSavedBytes = 0x8000;
constexpr uint8_t kLeftmostBit = 0x80;
}  // namespace

GraphicsVideo::GraphicsVideo(Memory& memory, IoBus& bus) : memory_(memory) {
  for (auto& plane : planes_) plane.assign(kPlaneBytes, 0);
  bus.Attach(
      kControllerIndexPort, kControllerDataPort,
      [this](uint16_t port) -> uint8_t {
        if (port == kControllerIndexPort) return controller_index_;
        return controller_index_ == kReadMapSelect ? read_map_ : 0;
      },
      [this](uint16_t port, uint8_t value) {
        if (port == kControllerIndexPort)
          controller_index_ = value;
        else if (controller_index_ == kReadMapSelect)
          SelectReadMap(value & (kPlanes - 1));
      });
}

bool GraphicsVideo::HasMode(int mode) const {
  const ModeLayout* layout = LayoutOfMode(mode);
  if (layout == nullptr) return false;
  switch (card_) {
    case VideoCard::kCga:
      return layout->segment == kCgaSegment;
    case VideoCard::kEga:
      return layout->segment == kCgaSegment ||
             (layout->segment == kEgaSegment && layout->height <= 350);
    case VideoCard::kVga:
      return layout->segment == kCgaSegment || layout->segment == kEgaSegment;
    case VideoCard::kHercules:
      return mode == kHerculesGraphics;
    case VideoCard::kMda:
      return false;
  }
  return false;
}

bool GraphicsVideo::SetMode(int mode) {
  if (!HasMode(mode)) return false;
  if (!Active()) {
    saved_mode_ = memory_.Read8(bda::kSegment, bda::kVideoMode);
    SaveText();
  } else {
    RestoreText();  // the new mode may overwrite other memory
    SaveText();
  }
  layout_ = LayoutOfMode(mode);
  memory_.Write8(bda::kSegment, bda::kVideoMode, layout_->mode);
  Clear(0);
  return true;
}

void GraphicsVideo::LeaveGraphics() {
  if (!Active()) return;
  RestoreText();
  layout_ = nullptr;
  memory_.Write8(bda::kSegment, bda::kVideoMode, saved_mode_);
  ++changes_;
}

void GraphicsVideo::SaveText() {
  saved_text_.clear();
  for (uint16_t segment : {kCgaSegment, kHerculesSegment, kEgaSegment})
    for (uint32_t i = 0; i < kSavedBytes; ++i)
      saved_text_.push_back(memory_.Read8(segment, static_cast<uint16_t>(i)));
}

void GraphicsVideo::RestoreText() {
  if (saved_text_.empty()) return;
  size_t at = 0;
  for (uint16_t segment : {kCgaSegment, kHerculesSegment, kEgaSegment})
    for (uint32_t i = 0; i < kSavedBytes; ++i)
      memory_.Write8(segment, static_cast<uint16_t>(i), saved_text_[at++]);
}

int GraphicsVideo::ShownColour(int colour) const {
  if (!layout_) return 0;
  colour &= 15;
  switch (layout_->colours) {
    case 2:
      return colour == 0 ? 0 : 1;
    case 4:
      // Colours 1..15 cycle through the three colours of the palette, so
      // that no colour but 0 vanishes.
      return colour == 0 ? 0 : (colour - 1) % 3 + 1;
    default:
      return colour;
  }
}

uint32_t GraphicsVideo::ByteAddress(int x, int y) const {
  const ModeLayout& l = *layout_;
  switch (l.layout) {
    case PixelLayout::kInterleaved2Bit:
      return static_cast<uint32_t>((y & 1) * kOddRowsOffset + (y / 2) * l.bytes_per_row + x / 4);
    case PixelLayout::kInterleaved1Bit:
      return static_cast<uint32_t>((y & 1) * kOddRowsOffset + (y / 2) * l.bytes_per_row + x / 8);
    case PixelLayout::kHerculesBanks:
      return static_cast<uint32_t>((y % 4) * kHerculesBankOffset + (y / 4) * l.bytes_per_row +
                                   x / 8);
    case PixelLayout::kPlanar:
      return static_cast<uint32_t>(y * l.bytes_per_row + x / 8);
  }
  return 0;
}

void GraphicsVideo::WriteBit(uint32_t offset, int bit, bool on) {
  uint16_t at = static_cast<uint16_t>(offset);
  uint8_t byte = memory_.Read8(layout_->segment, at);
  uint8_t mask = static_cast<uint8_t>(1 << bit);
  memory_.Write8(layout_->segment, at, static_cast<uint8_t>(on ? byte | mask : byte & ~mask));
}

void GraphicsVideo::SetPixel(int x, int y, int colour) {
  if (!layout_ || x < 0 || y < 0 || x >= layout_->width || y >= layout_->height) return;
  int shown = ShownColour(colour);
  uint32_t offset = ByteAddress(x, y);
  switch (layout_->layout) {
    case PixelLayout::kInterleaved2Bit: {
      int shift = 6 - 2 * (x % 4);
      WriteBit(offset, shift + 1, (shown & 2) != 0);
      WriteBit(offset, shift, (shown & 1) != 0);
      break;
    }
    case PixelLayout::kInterleaved1Bit:
    case PixelLayout::kHerculesBanks:
      WriteBit(offset, 7 - x % 8, shown != 0);
      break;
    case PixelLayout::kPlanar: {
      uint8_t mask = static_cast<uint8_t>(kLeftmostBit >> (x % 8));
      for (int p = 0; p < kPlanes; ++p) {
        uint8_t& byte = planes_[static_cast<size_t>(p)][offset];
        byte = static_cast<uint8_t>((shown >> p) & 1 ? byte | mask : byte & ~mask);
        if (p == read_map_) memory_.Write8(kEgaSegment, static_cast<uint16_t>(offset), byte);
      }
      break;
    }
  }
  ++changes_;
}

int GraphicsVideo::Pixel(int x, int y) const {
  if (!layout_ || x < 0 || y < 0 || x >= layout_->width || y >= layout_->height) return 0;
  uint32_t offset = ByteAddress(x, y);
  switch (layout_->layout) {
    case PixelLayout::kInterleaved2Bit:
      return (memory_.Read8(layout_->segment, static_cast<uint16_t>(offset)) >> (6 - 2 * (x % 4))) &
             3;
    case PixelLayout::kInterleaved1Bit:
    case PixelLayout::kHerculesBanks:
      return (memory_.Read8(layout_->segment, static_cast<uint16_t>(offset)) >> (7 - x % 8)) & 1;
    case PixelLayout::kPlanar: {
      int colour = 0;
      for (int p = 0; p < kPlanes; ++p)
        if (planes_[static_cast<size_t>(p)][offset] & (kLeftmostBit >> (x % 8))) colour |= 1 << p;
      return colour;
    }
  }
  return 0;
}

void GraphicsVideo::Clear(int colour) {
  text_.fill(TextCell{});
  if (!layout_) return;
  int shown = ShownColour(colour);
  if (layout_->layout == PixelLayout::kPlanar) {
    for (int p = 0; p < kPlanes; ++p)
      planes_[static_cast<size_t>(p)].assign(kPlaneBytes, (shown >> p) & 1 ? 0xFF : 0x00);
    SelectReadMap(read_map_);
  } else {
    uint8_t fill = 0;
    if (layout_->layout == PixelLayout::kInterleaved2Bit)
      fill = static_cast<uint8_t>(shown * 0x55);
    else if (shown)
      fill = 0xFF;
    for (uint32_t i = 0; i < kSavedBytes; ++i)
      memory_.Write8(layout_->segment, static_cast<uint16_t>(i), fill);
  }
  ++changes_;
}

void GraphicsVideo::SelectReadMap(uint8_t plane) {
  read_map_ = plane;
  // The window at A000h shows the selected plane, as the CPU reads it.
  const std::vector<uint8_t>& bytes = planes_[plane];
  for (int i = 0; i < kPlaneBytes; ++i)
    memory_.Write8(kEgaSegment, static_cast<uint16_t>(i), bytes[static_cast<size_t>(i)]);
}

const Font& GraphicsVideo::TextFont() const {
  switch (layout_->char_height) {
    case 8:
      return Font8x8();
    case 14:
      return Font8x14();
    default:
      return Font8x16();
  }
}

void GraphicsVideo::PutChar(int row, int column, uint8_t ch, uint8_t attr) {
  if (!layout_ || row < 0 || row >= kTextRows || column < 0 || column >= kTextColumns) return;
  text_[static_cast<size_t>(row * kTextColumns + column)] = TextCell{ch, attr, true};
  const Font& font = TextFont();
  int foreground = attr & 15;
  int background = (attr >> 4) & 7;
  int x0 = column * layout_->char_width;
  int y0 = row * layout_->char_height;
  for (int gy = 0; gy < font.height; ++gy) {
    uint8_t bits = font.Row(ch, gy);
    for (int gx = 0; gx < layout_->char_width; ++gx) {
      bool on = gx < 8 && (bits & (kLeftmostBit >> gx));
      SetPixel(x0 + gx, y0 + gy, on ? foreground : background);
    }
  }
  ++changes_;
}

GraphicsVideo::Saved GraphicsVideo::Save() const {
  return Saved{layout_, planes_, controller_index_, read_map_, saved_text_, saved_mode_, text_};
}

void GraphicsVideo::Restore(const Saved& saved) {
  layout_ = saved.layout;
  planes_ = saved.planes;
  controller_index_ = saved.controller_index;
  read_map_ = saved.read_map;
  saved_text_ = saved.saved_text;
  saved_mode_ = saved.saved_mode;
  text_ = saved.text;
  ++changes_;
}

const GraphicsVideo::TextCell& GraphicsVideo::Text(int row, int column) const {
  return text_[static_cast<size_t>(row * kTextColumns + column)];
}

}  // namespace pc
