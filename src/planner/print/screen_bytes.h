#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/machine.h"
#include "planner/print/grey_masks.h"
#include "planner/print/print_layout.h"

namespace planner {

// The picture's video memory, read once at the start of a dump through the
// stand-in as the program reads it: plain memory reads, and on a planar
// screen one plane at a time through the graphics controller's read map.
// Reading each plane once keeps the dump from switching planes for every
// byte it prints.
class ScreenBytes {
 public:
  ScreenBytes(pc::Machine& machine, const PrintLayout& layout);

  // The printed byte of a screen row and column (8 pixels, the leftmost in
  // bit 7), each pixel reduced to one bit with the masks given.
  uint8_t Printed(int row, int column, const MaskRow& masks) const;

 private:
  uint16_t RowOffset(int row) const;
  uint8_t Memory(int plane, int row, int byte) const;

  const PrintLayout& layout_;
  std::array<std::vector<uint8_t>, pc::GraphicsVideo::kPlanes> planes_;
};

}  // namespace planner
