#pragma once
#include <cstdint>

#include "pc/io_bus.h"

namespace pc {

// The display status port of a colour adapter (CRT controller base + 6).
// Programs poll it to write video memory only during a retrace. There is no
// beam here, so the retrace bit simply changes on every read: a wait for it
// always ends after a read or two.
class CrtStatus {
 public:
  static constexpr uint16_t kColourStatusPort = 0x3DA;
  // Set while the beam is off the visible line (horizontal or vertical).
  static constexpr uint8_t kRetraceBit = 0x01;
  static constexpr uint8_t kVerticalRetraceBit = 0x08;

  explicit CrtStatus(IoBus& bus);

  // How often a program has read the port.
  int64_t Reads() const { return reads_; }

 private:
  uint8_t Read();

  int64_t reads_ = 0;
};

}  // namespace pc
