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
// written without blocking, held back while the host cannot take them. The
// descriptor is read when the machine finds it readable, and otherwise now
// and then.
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
  std::optional<int64_t> NextArrival() const override;
  // Not while bytes read earlier still wait, nor once the other side has
  // hung up (it would be readable for ever).
  int WaitDescriptor() const override { return raw_.empty() && !hung_up_ ? fd_ : -1; }
  void Readable() override { readable_ = true; }
  void HungUp() override { hung_up_ = true; }
  bool KeepsRealTime() const override { return true; }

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
  bool readable_ = false;
  bool receiver_full_ = false;
  bool hung_up_ = false;
  std::deque<uint8_t> raw_;
  std::vector<uint8_t> out_;
};

}  // namespace pc::host
