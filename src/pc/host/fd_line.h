#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "pc/serial_line.h"

namespace pc::host {

// A line behind a host file descriptor (a serial device, a pseudo-terminal
// master). Received bytes wait in the host's buffers until the UART can take
// them, one character time apart at the programmed rate; sent bytes are
// written without blocking, held back while the host cannot take them.
class FdLine : public SerialLine {
 public:
  // Takes the descriptor over; it is made non-blocking.
  explicit FdLine(int fd);
  ~FdLine() override;
  FdLine(const FdLine&) = delete;
  FdLine& operator=(const FdLine&) = delete;

  void Configure(const LineSettings& settings) override;
  void SetModemControl(bool, bool) override {}
  void Transmit(uint8_t byte, int64_t now_micros) override;
  std::optional<LineEvent> Receive(int64_t now_micros, bool receiver_free) override;
  // Lines without modem inputs answer as a ready peer: CTS, DSR and DCD on.
  uint8_t ModemInputs(int64_t now_micros) override;

 protected:
  int fd() const { return fd_; }
  // The next character from the raw bytes read, or nullopt to wait for more.
  virtual std::optional<LineEvent> Decode(std::deque<uint8_t>& raw);

 private:
  void Fill(int64_t now_micros);
  void Flush();

  int fd_;
  int64_t character_micros_ = 0;
  int64_t next_take_at_ = 0;
  int64_t next_read_at_ = 0;
  std::deque<uint8_t> raw_;
  std::vector<uint8_t> out_;
};

}  // namespace pc::host
