#pragma once
#include <cstdint>

namespace pc {

// BIOS video modes, as video service 0Fh reports them.
namespace video_mode {
constexpr uint8_t kText80 = 0x03;          // 80 x 25 colour text
constexpr uint8_t kCga320 = 0x04;          // 320 x 200, 4 colours
constexpr uint8_t kCga320Grey = 0x05;      // the same without colour burst
constexpr uint8_t kCga640 = 0x06;          // 640 x 200, 2 colours
constexpr uint8_t kMonoText = 0x07;        // 80 x 25 monochrome text; Hercules graphics too
constexpr uint8_t kEga320 = 0x0D;          // 320 x 200, 16 colours
constexpr uint8_t kEga640x200 = 0x0E;      // 640 x 200, 16 colours
constexpr uint8_t kEgaMono = 0x0F;         // 640 x 350 monochrome
constexpr uint8_t kEga640x350 = 0x10;      // 640 x 350, 16 colours
constexpr uint8_t kVga640x480Mono = 0x11;  // 640 x 480, 2 colours
constexpr uint8_t kVga640x480 = 0x12;      // 640 x 480, 16 colours
}  // namespace video_mode

// How a graphics mode keeps its pixels.
enum class PixelLayout {
  kInterleaved2Bit,  // CGA 4 colours: even rows from 0, odd rows from 2000h
  kInterleaved1Bit,  // CGA 2 colours: the same rows, 8 pixels a byte
  kHerculesBanks,    // row r in bank r mod 4, banks 2000h apart
  kPlanar,           // four planes at A000h, one bit a pixel in each
};

struct ModeLayout {
  uint8_t mode;
  int width;
  int height;
  int colours;  // how many the mode shows
  PixelLayout layout;
  uint16_t segment;
  int bytes_per_row;
  int char_height;  // the BIOS font for text over the picture
  int char_width;
};

// Segments of graphics video memory.
constexpr uint16_t kEgaSegment = 0xA000;
constexpr uint16_t kHerculesSegment = 0xB000;
constexpr uint16_t kCgaSegment = 0xB800;
// The second half of interleaved memory (odd rows) and the Hercules bank step.
constexpr uint16_t kOddRowsOffset = 0x2000;
constexpr uint16_t kHerculesBankOffset = 0x2000;

// The layout of a graphics mode; nullptr for text modes and modes the
// stand-in has not got. Hercules graphics is asked for by kHerculesGraphics,
// since its BIOS mode stays 7.
constexpr int kHerculesGraphics = 0x100;
const ModeLayout* LayoutOfMode(int mode);

}  // namespace pc
