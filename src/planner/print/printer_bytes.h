#pragma once
#include <cstdint>
#include <string_view>

#include "pc/machine.h"

namespace planner {

// Bytes to a printer through the BIOS printer service, each one checked:
// with the busy and acknowledge bits set aside, only a selected printer
// without paper-out, I/O error or time-out takes the next. After the first
// byte that fails nothing more is sent.
class PrinterBytes {
 public:
  PrinterBytes(pc::Machine& machine, int port) : machine_(machine), port_(port) {}

  // False once a byte has failed.
  bool Send(uint8_t byte);
  bool Send(std::string_view bytes);
  bool Failed() const { return failed_; }
  // The status the service returned for the last byte sent.
  uint8_t Status() const { return status_; }

 private:
  pc::Machine& machine_;
  int port_;
  bool failed_ = false;
  uint8_t status_ = 0;
};

}  // namespace planner
