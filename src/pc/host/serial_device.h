#pragma once
#include <memory>
#include <string>

#include "pc/host/fd_line.h"

namespace pc::host {

// A serial device of the host (/dev/ttyS0, /dev/ttyUSB0) through termios:
// speed, parity, stop and data bits follow what the program writes to the
// UART; DTR, RTS and break follow its modem and line control; CTS, DSR, RI
// and DCD are read where the device has them. Breaks and framing or parity
// errors come through marked and become line status events.
class SerialDevice : public FdLine {
 public:
  // nullptr with a message when the device cannot be opened as a terminal.
  static std::unique_ptr<SerialDevice> Open(const std::string& path, std::string& error);

  void Configure(const LineSettings& settings) override;
  void SetModemControl(bool dtr, bool rts) override;
  void SetBreak(bool on) override;
  uint8_t ModemInputs(int64_t now_micros) override;

 protected:
  std::optional<LineEvent> Decode(std::deque<uint8_t>& raw) override;

 private:
  explicit SerialDevice(int fd) : FdLine(fd) {}

  bool parity_checked_ = false;
  uint8_t modem_inputs_ = 0;
  int64_t next_modem_look_ = 0;
  bool has_modem_lines_ = true;
};

// The next character from bytes read with PARMRK: FF FF is a data byte FF,
// FF 00 00 a break, FF 00 x a character with a framing or parity error (the
// mark does not say which: with parity checked, a parity error is taken).
// nullopt while a mark is still incomplete.
std::optional<LineEvent> DecodeMarked(std::deque<uint8_t>& raw, bool parity_checked);

// Sets a speed termios has no constant for; false where the driver refuses.
bool SetCustomSpeed(int fd, int baud);

}  // namespace pc::host
