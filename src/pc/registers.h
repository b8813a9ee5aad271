#pragma once
#include <cstdint>

namespace pc {

// The CPU registers a software interrupt passes in and out.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0;
  bool carry = false;

  uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
  uint8_t al() const { return static_cast<uint8_t>(ax); }
  void set_ah(uint8_t v) { ax = static_cast<uint16_t>((ax & 0x00FF) | v << 8); }
  void set_al(uint8_t v) { ax = static_cast<uint16_t>((ax & 0xFF00) | v); }
};

// A segment:offset address, as interrupt vectors hold them.
struct FarPointer {
  uint16_t segment = 0;
  uint16_t offset = 0;
  bool IsNull() const { return segment == 0 && offset == 0; }
  bool operator==(const FarPointer&) const = default;
};

}  // namespace pc
