#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "pc/clock.h"
#include "pc/io_bus.h"
#include "pc/serial_line.h"

namespace pc {

// An 8250 UART: the seven registers with the divisor latch behind DLAB,
// interrupt identification by the 8250's priorities, line and modem status,
// no FIFO. A character takes one character time at the programmed rate to
// leave; the transmitter-empty interrupt follows it. The interrupt output
// reaches the interrupt controller only while OUT2 is set, as on the PC.
class Uart8250 {
 public:
  using IrqLine = std::function<void(bool level)>;

  Uart8250(IoBus& bus, const Clock& clock, uint16_t base, std::unique_ptr<SerialLine> line,
           IrqLine irq_line);
  ~Uart8250();
  Uart8250(const Uart8250&) = delete;
  Uart8250& operator=(const Uart8250&) = delete;

  uint16_t base() const { return base_; }
  SerialLine& line() { return *line_; }
  const SerialLine& line() const { return *line_; }
  LineSettings Settings() const;

  // Time has passed: a character in transmission may have left, characters
  // may have arrived and the modem inputs may have changed.
  void Sync();
  // When something will next happen by itself, if known.
  std::optional<int64_t> NextEvent() const;
  // DTR is raised: the program has the port open.
  bool TerminalReady() const;
  // The receive buffer has been read.
  bool ReceiverFree() const;

  // Writes to the holding register while it still held a character (that
  // character is lost); a sound driver never makes one.
  int64_t OverwrittenCharacters() const { return overwritten_; }
  // Characters the receiver has taken from the line.
  int64_t ReceivedCharacters() const { return received_; }

 private:
  uint8_t Read(uint16_t offset);
  void Write(uint16_t offset, uint8_t value);
  uint8_t InterruptId() const;
  void WriteHolding(uint8_t value);
  void Accept(const LineEvent& event);
  void TakeModemInputs(uint8_t lines);
  void UpdateIrq();

  IoBus& bus_;
  const Clock& clock_;
  uint16_t base_;
  std::unique_ptr<SerialLine> line_;
  IrqLine irq_line_;

  uint8_t receive_buffer_ = 0;
  uint8_t holding_ = 0;
  uint8_t interrupt_enable_ = 0;
  uint8_t line_control_;
  uint8_t modem_control_ = 0;
  uint8_t line_status_;
  uint8_t modem_status_ = 0;
  uint16_t divisor_;
  bool holding_empty_pending_ = false;  // the transmitter-empty interrupt
  bool transmitting_ = false;
  int64_t transmit_done_at_ = 0;
  int64_t overwritten_ = 0;
  int64_t received_ = 0;
};

}  // namespace pc
