#include "pc/video_modes.h"

namespace pc {

namespace {
constexpr ModeLayout kLayouts[] = {
    {video_mode::kCga320, 320, 200, 4, PixelLayout::kInterleaved2Bit, kCgaSegment, 80, 8, 8},
    {video_mode::kCga320Grey, 320, 200, 4, PixelLayout::kInterleaved2Bit, kCgaSegment, 80, 8, 8},
    {video_mode::kCga640, 640, 200, 2, PixelLayout::kInterleaved1Bit, kCgaSegment, 80, 8, 8},
    {video_mode::kMonoText, 720, 348, 2, PixelLayout::kHerculesBanks, kHerculesSegment, 90, 14, 9},
    {video_mode::kEga320, 320, 200, 16, PixelLayout::kPlanar, kEgaSegment, 40, 8, 8},
    {video_mode::kEga640x200, 640, 200, 16, PixelLayout::kPlanar, kEgaSegment, 80, 8, 8},
    {video_mode::kEgaMono, 640, 350, 2, PixelLayout::kPlanar, kEgaSegment, 80, 14, 8},
    {video_mode::kEga640x350, 640, 350, 16, PixelLayout::kPlanar, kEgaSegment, 80, 14, 8},
    {video_mode::kVga640x480Mono, 640, 480, 2, PixelLayout::kPlanar, kEgaSegment, 80, 16, 8},
    {video_mode::kVga640x480, 640, 480, 16, PixelLayout::kPlanar, kEgaSegment, 80, 16, 8},
};
}  // namespace

const ModeLayout* LayoutOfMode(int mode) {
  // Mode 7 is text; its graphics twin is asked for by name.
  if (mode == video_mode::kMonoText) return nullptr;
  if (mode == kHerculesGraphics) mode = video_mode::kMonoText;
  for (const ModeLayout& layout : kLayouts)
    if (layout.mode == mode) return &layout;
  return nullptr;
}

}  // namespace pc
