#include "pc/interrupts.h"

namespace pc {

FarPointer Interrupts::Install(Handler handler) {
  FarPointer at{kHandlerSegment, next_offset_};
  handlers_[next_offset_] = std::move(handler);
  next_offset_ = static_cast<uint16_t>(next_offset_ + 16);
  return at;
}

FarPointer Interrupts::Vector(uint8_t number) const {
  uint16_t slot = static_cast<uint16_t>(number * 4);
  return FarPointer{memory_.Read16(0, static_cast<uint16_t>(slot + 2)), memory_.Read16(0, slot)};
}

void Interrupts::SetVector(uint8_t number, FarPointer address) {
  uint16_t slot = static_cast<uint16_t>(number * 4);
  memory_.Write16(0, slot, address.offset);
  memory_.Write16(0, static_cast<uint16_t>(slot + 2), address.segment);
}

void Interrupts::Call(uint8_t number, Registers& regs) {
  bool was_enabled = enabled_;
  enabled_ = false;
  CallAt(Vector(number), regs);
  enabled_ = was_enabled;
}

void Interrupts::CallAt(FarPointer address, Registers& regs) {
  if (address.segment != kHandlerSegment) return;  // nothing there: IRET
  auto it = handlers_.find(address.offset);
  if (it == handlers_.end()) return;
  bool was_enabled = enabled_;
  Handler handler = it->second;  // a handler may install others while it runs
  handler(regs);
  enabled_ = was_enabled;
}

}  // namespace pc
