#pragma once
#include <cstdint>
#include <optional>

#include "pc/io_bus.h"

namespace pc {

// The 8259 interrupt controller of the PC, as the BIOS programs it:
// edge-triggered, fully nested (IRQ 0 highest), vectors from 08h. Command
// port 20h takes end-of-interrupt and register-read commands; port 21h is
// the interrupt mask register.
class Pic8259 {
 public:
  static constexpr uint16_t kCommandPort = 0x20;
  static constexpr uint16_t kMaskPort = 0x21;
  static constexpr uint8_t kNonSpecificEoi = 0x20;
  static constexpr uint8_t kSpecificEoi = 0x60;  // plus the IRQ number
  static constexpr uint8_t kReadRequests = 0x0A;
  static constexpr uint8_t kReadInService = 0x0B;
  static constexpr uint8_t kVectorBase = 0x08;
  static constexpr int kLines = 8;
  // Unmasked at start-up: the timer, the keyboard, the cascade and the diskette.
  static constexpr uint8_t kStartMask = 0xB8;

  explicit Pic8259(IoBus& bus);

  // A device's interrupt line: a rising edge requests the interrupt; a line
  // that falls before the request is acknowledged withdraws it.
  void SetLine(int irq, bool level);
  // An edge from a device that holds its line until acknowledged (the timer).
  void Request(int irq);

  // The processor takes an interrupt: the highest-priority unmasked request
  // above everything in service moves into service; its IRQ, if any.
  std::optional<int> Acknowledge();

  uint8_t Requests() const { return requests_; }
  uint8_t InService() const { return in_service_; }
  uint8_t Mask() const { return mask_; }
  bool Requested(int irq) const { return requests_ & Bit(irq); }

 private:
  static uint8_t Bit(int irq) { return static_cast<uint8_t>(1u << irq); }
  void Command(uint8_t value);

  uint8_t requests_ = 0;
  uint8_t in_service_ = 0;
  uint8_t mask_ = kStartMask;
  uint8_t levels_ = 0;
  bool read_in_service_ = false;
};

}  // namespace pc
