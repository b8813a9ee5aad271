#pragma once
#include <cstdint>
#include <memory>

namespace pc {

// Where LPT1's bytes go on the real machine.
class PrinterTarget {
 public:
  virtual ~PrinterTarget() = default;
  virtual bool Ready() = 0;
  virtual bool Send(uint8_t byte) = 0;
};

// The BIOS printer service (INT 17h) for LPT1.
class Printer {
 public:
  // Status byte bits.
  static constexpr uint8_t kTimeOut = 0x01;
  static constexpr uint8_t kUnusedBit1 = 0x02;  // never set by a real port
  static constexpr uint8_t kIoError = 0x08;
  static constexpr uint8_t kSelected = 0x10;
  static constexpr uint8_t kOutOfPaper = 0x20;
  static constexpr uint8_t kAcknowledge = 0x40;
  static constexpr uint8_t kNotBusy = 0x80;
  static constexpr uint8_t kStatusReady = kNotBusy | kSelected;
  static constexpr uint8_t kStatusNotReady = kTimeOut | kIoError | kOutOfPaper;

  explicit Printer(std::unique_ptr<PrinterTarget> target) : target_(std::move(target)) {}

  // Function 0: print a character; returns the status after it.
  uint8_t PrintChar(int printer, uint8_t byte);
  // Function 2: read the status.
  uint8_t Status(int printer);
  // Function 1.
  uint8_t Initialize(int printer) { return Status(printer); }

 private:
  std::unique_ptr<PrinterTarget> target_;
};

}  // namespace pc
