#include "pc/crt_status.h"

namespace pc {

namespace {
// One read in this many also sees the vertical retrace.
constexpr int64_t kReadsPerFrame = 16;
// What a port no card answers reads.
constexpr uint8_t kNoCard = 0xFF;
}  // namespace

CrtStatus::CrtStatus(IoBus& bus) {
  bus.Attach(
      kColourStatusPort, kColourStatusPort, [this](uint16_t) { return ReadColour(); },
      [](uint16_t, uint8_t) {});
  bus.Attach(
      kMonoStatusPort, kMonoStatusPort, [this](uint16_t) { return ReadMono(); },
      [](uint16_t, uint8_t) {});
}

uint8_t CrtStatus::ReadColour() {
  if (IsMonochrome(card_)) return kNoCard;
  ++reads_;
  uint8_t value = (reads_ & 1) ? kRetraceBit : 0;
  if (reads_ % kReadsPerFrame == 0) value |= kRetraceBit | kVerticalRetraceBit;
  return value;
}

uint8_t CrtStatus::ReadMono() {
  if (!IsMonochrome(card_)) return kNoCard;
  ++reads_;
  uint8_t value = (reads_ & 1) ? kRetraceBit : 0;
  if (card_ == VideoCard::kHercules && (reads_ / kReadsPerFrame) % 2 == 1)
    value |= kHerculesRetraceBit;
  return value;
}

}  // namespace pc
