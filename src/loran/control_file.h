#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/dos.h"

namespace loran {

// The serial options of the LORAN link as they stand in "vxazctrl.dat": 50
// lines ended by CR LF, the port number on line 1, the echo wait on line 2,
// each with a blank before and after it, a single blank on every other line.
class ControlFile {
 public:
  static constexpr std::string_view kFileName = "vxazctrl.dat";
  static constexpr int kLines = 50;

  enum class ReadResult { kRead, kNoNumbers, kUnreadable };

  explicit ControlFile(pc::Dos& dos) : dos_(dos) {}

  // The first two numbers of the file; kNoNumbers when it does not hold two
  // numbers that fit, kUnreadable when it cannot be opened or read.
  ReadResult Read(int16_t& PortNumber, int32_t& EchoWait);
  // Replaces the file whole; true when the new file is in place.
  bool Write(int16_t PortNumber, int32_t EchoWait);

  static std::string Text(int16_t PortNumber, int32_t EchoWait);

 private:
  pc::Dos& dos_;
};

}  // namespace loran
