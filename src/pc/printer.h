#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pc {

// Where LPT1's bytes go on the real machine.
class PrinterTarget {
 public:
  virtual ~PrinterTarget() = default;
  virtual bool Ready() = 0;
  virtual bool Send(uint8_t byte) = 0;
  // Ends the job in progress, as the program's end does.
  virtual void Close() {}
  // What the target had to say of the job that failed last (a print
  // command's first line on its standard error), then forgotten.
  virtual std::string TakeComplaint() { return ""; }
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
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() { Close(); }

  // Function 0: print a character; returns the status after it.
  uint8_t PrintChar(int printer, uint8_t byte);
  // Function 2: read the status.
  uint8_t Status(int printer);
  // Function 1.
  uint8_t Initialize(int printer) { return Status(printer); }

  // Why the last failed print failed, in the target's words, for the screen
  // that reports the failure; empty when there is nothing to add.
  std::string TakeComplaint();
  // Where a complaint no screen took goes when the printer closes: standard
  // error, once the screen is given back.
  void OnUntakenComplaint(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  // Ends the job in progress (before a chain; the end of the machine does it
  // too) and hands on a complaint nobody took.
  void Close();

 private:
  std::unique_ptr<PrinterTarget> target_;
  std::function<void(const std::string&)> sink_;
};

}  // namespace pc
