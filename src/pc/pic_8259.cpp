#include "pc/pic_8259.h"

namespace pc {

namespace {
// Command words told apart by bits 3 and 4.
constexpr uint8_t kCommandKindMask = 0x18;
constexpr uint8_t kOperationCommand2 = 0x00;  // end of interrupt and rotation
constexpr uint8_t kOperationCommand3 = 0x08;  // register read select
constexpr uint8_t kEoiKindMask = 0xE0;
constexpr uint8_t kIrqMask = 0x07;
constexpr uint8_t kReadSelectMask = 0x03;
constexpr uint8_t kReadSelectInService = 0x03;
constexpr uint8_t kReadSelectRequests = 0x02;
}  // namespace

Pic8259::Pic8259(IoBus& bus) {
  bus.Attach(
      kCommandPort, kMaskPort,
      [this](uint16_t port) -> uint8_t {
        if (port == kMaskPort) return mask_;
        return read_in_service_ ? in_service_ : requests_;
      },
      [this](uint16_t port, uint8_t value) {
        if (port == kMaskPort)
          mask_ = value;
        else
          Command(value);
      });
}

void Pic8259::Command(uint8_t value) {
  switch (value & kCommandKindMask) {
    case kOperationCommand2:
      if ((value & kEoiKindMask) == kNonSpecificEoi) {
        for (int irq = 0; irq < kLines; ++irq)
          if (in_service_ & Bit(irq)) {
            in_service_ &= static_cast<uint8_t>(~Bit(irq));
            break;
          }
      } else if ((value & kEoiKindMask) == kSpecificEoi) {
        in_service_ &= static_cast<uint8_t>(~Bit(value & kIrqMask));
      }
      break;
    case kOperationCommand3:
      if ((value & kReadSelectMask) == kReadSelectInService) read_in_service_ = true;
      if ((value & kReadSelectMask) == kReadSelectRequests) read_in_service_ = false;
      break;
    default:
      // Initialisation words: the BIOS has set the controller up for good.
      break;
  }
}

void Pic8259::SetLine(int irq, bool level) {
  uint8_t bit = Bit(irq);
  bool was = levels_ & bit;
  if (level && !was) requests_ |= bit;
  if (!level && was) requests_ &= static_cast<uint8_t>(~bit);
  levels_ = static_cast<uint8_t>(level ? levels_ | bit : levels_ & ~bit);
}

void Pic8259::Request(int irq) { requests_ |= Bit(irq); }

std::optional<int> Pic8259::Acknowledge() {
  uint8_t pending = requests_ & static_cast<uint8_t>(~mask_);
  for (int irq = 0; irq < kLines; ++irq) {
    if (in_service_ & Bit(irq)) return std::nullopt;  // nothing below it may interrupt
    if (pending & Bit(irq)) {
      requests_ &= static_cast<uint8_t>(~Bit(irq));
      in_service_ |= Bit(irq);
      return irq;
    }
  }
  return std::nullopt;
}

}  // namespace pc
