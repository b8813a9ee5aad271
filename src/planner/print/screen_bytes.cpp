#include "planner/print/screen_bytes.h"

namespace planner {

namespace {
constexpr int kPixelsPerByte = 8;
constexpr int kTwoBitPixelsPerByte = 4;
constexpr uint8_t kLeftmost = 0x80;
constexpr int kHerculesBanks = 4;
}  // namespace

ScreenBytes::ScreenBytes(pc::Machine& machine, const PrintLayout& layout) : layout_(layout) {
  int planes = layout.source == PixelSource::kPlanes ? pc::GraphicsVideo::kPlanes : 1;
  for (int p = 0; p < planes; ++p) {
    if (layout.source == PixelSource::kPlanes) {
      machine.Out(pc::GraphicsVideo::kControllerIndexPort, pc::GraphicsVideo::kReadMapSelect);
      machine.Out(pc::GraphicsVideo::kControllerDataPort, static_cast<uint8_t>(p));
    }
    std::vector<uint8_t>& bytes = planes_[static_cast<size_t>(p)];
    bytes.reserve(static_cast<size_t>(layout.rows * layout.memory_bytes));
    for (int row = 0; row < layout.rows; ++row)
      for (int b = 0; b < layout.memory_bytes; ++b)
        bytes.push_back(
            machine.memory().Read8(layout.segment, static_cast<uint16_t>(RowOffset(row) + b)));
  }
}

uint16_t ScreenBytes::RowOffset(int row) const {
  int bytes = layout_.memory_bytes;
  if (layout_.interleaved)
    return static_cast<uint16_t>((row & 1) * pc::kOddRowsOffset + (row / 2) * bytes);
  if (layout_.hercules_banks)
    return static_cast<uint16_t>((row % kHerculesBanks) * pc::kHerculesBankOffset +
                                 (row / kHerculesBanks) * bytes);
  return static_cast<uint16_t>(row * bytes);
}

uint8_t ScreenBytes::Memory(int plane, int row, int byte) const {
  return planes_[static_cast<size_t>(plane)]
                [static_cast<size_t>(row * layout_.memory_bytes + byte)];
}

uint8_t ScreenBytes::Printed(int row, int column, const MaskRow& masks) const {
  switch (layout_.source) {
    case PixelSource::kOneBit:
      return Memory(0, row, column);
    case PixelSource::kPlanes: {
      uint8_t printed = 0;
      for (int p = 0; p < pc::GraphicsVideo::kPlanes; ++p)
        printed |= Memory(p, row, column) & masks[static_cast<size_t>(p)];
      return printed;
    }
    case PixelSource::kTwoBit: {
      uint8_t printed = 0;
      for (int x = 0; x < kPixelsPerByte; ++x) {
        uint8_t memory = Memory(0, row, column * 2 + x / kTwoBitPixelsPerByte);
        int value = (memory >> (6 - 2 * (x % kTwoBitPixelsPerByte))) & 3;
        uint8_t bit = static_cast<uint8_t>(kLeftmost >> x);
        bool prints =
            value == 3 || (value == 1 && (masks[0] & bit)) || (value == 2 && (masks[1] & bit));
        if (prints) printed |= bit;
      }
      return printed;
    }
  }
  return 0;
}

}  // namespace planner
