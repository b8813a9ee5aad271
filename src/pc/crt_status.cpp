#include "pc/crt_status.h"

namespace pc {

namespace {
// One read in this many also sees the vertical retrace.
constexpr int64_t kReadsPerFrame = 16;
}  // namespace

CrtStatus::CrtStatus(IoBus& bus) {
  bus.Attach(kColourStatusPort, kColourStatusPort, [this](uint16_t) { return Read(); },
             [](uint16_t, uint8_t) {});
}

uint8_t CrtStatus::Read() {
  ++reads_;
  uint8_t value = (reads_ & 1) ? kRetraceBit : 0;
  if (reads_ % kReadsPerFrame == 0) value |= kRetraceBit | kVerticalRetraceBit;
  return value;
}

}  // namespace pc
