#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pc/machine.h"

namespace planner {

// Where a graphics mode's pixels come from when the picture is printed.
enum class PixelSource {
  kTwoBit,  // CGA 4 colours: two memory bytes for each printed byte
  kOneBit,  // CGA 2 colours and Hercules: the memory byte as it is
  kPlanes,  // EGA and VGA: the four planes, read one at a time
};

// How one video mode is printed.
struct PrintLayout {
  uint16_t segment;
  PixelSource source;
  int rows;                  // screen rows printed
  int printed_bytes;         // printed bytes (8 pixels each) per screen row
  int memory_bytes;          // bytes of video memory per screen row
  bool interleaved;          // even rows from 0, odd rows from 2000h
  bool hercules_banks;       // row r in bank r mod 4
  const char* laser_header;  // the PCL row header after ESC
  int dot_columns;           // the count of a dot-matrix line (ESC K)
  int byte_repeat;           // how often each byte goes into a dot-matrix line
};

// The layout of the picture on the screen now, found as the dump finds it:
// a monochrome adapter is probed at its status port for a Hercules card,
// any other adapter is asked for its video mode. None for text modes and
// text-only cards: they print nothing.
std::optional<PrintLayout> FindPrintLayout(pc::Machine& machine);

}  // namespace planner
