#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pc {

enum class Parity { kNone, kOdd, kEven, kMark, kSpace };

// What the program has written to a UART's divisor latch and line control.
struct LineSettings {
  uint16_t divisor = 0;  // 0: the baud rate generator is stopped
  int data_bits = 5;
  Parity parity = Parity::kNone;
  int stop_bits = 1;

  // 0 when the divisor is 0.
  int Baud() const;
  // How long one character takes on the wire: start bit, data, parity, stop.
  int64_t CharacterMicros() const;
  bool operator==(const LineSettings&) const = default;
};

// One character arriving at the receiver, with the line status error bits
// (parity, framing, break) it came with.
struct LineEvent {
  uint8_t byte = 0;
  uint8_t errors = 0;
};

// What is behind a UART: a host serial device, a pseudo-terminal, or a
// scripted test line.
class SerialLine {
 public:
  virtual ~SerialLine() = default;

  virtual void Configure(const LineSettings& settings) = 0;
  virtual void SetModemControl(bool dtr, bool rts) = 0;
  virtual void SetBreak(bool /*on*/) {}
  // A character has left the transmitter.
  virtual void Transmit(uint8_t byte, int64_t now_micros) = 0;
  // The next character that has arrived by now, if any. receiver_free: the
  // UART's receive buffer is empty. A wire delivers regardless (the UART then
  // overruns); a line backed by host buffers keeps its bytes until the UART
  // can take them, so host buffering never fakes an overrun.
  virtual std::optional<LineEvent> Receive(int64_t now_micros, bool receiver_free) = 0;
  // CTS, DSR, RI and DCD as the high nibble of the modem status register.
  virtual uint8_t ModemInputs(int64_t now_micros) = 0;
  // When the next character will have arrived, where the line knows it
  // ahead (a scripted wire); nullopt otherwise.
  virtual std::optional<int64_t> NextArrival() const { return std::nullopt; }

  // A host descriptor that turns readable when bytes arrive, or -1. The
  // machine waits on it, and tells the line with Readable() when it is, and
  // with HungUp() when the other side has gone (the descriptor would wake
  // every wait from then on).
  virtual int WaitDescriptor() const { return -1; }
  virtual void Readable() {}
  virtual void HungUp() {}
  // The other end keeps real time: another program or a device. While the
  // program has such a line open (DTR raised), a virtual clock runs no
  // faster than real time, so that the other end has time to answer.
  virtual bool KeepsRealTime() const { return false; }
  // Why the line carries nothing just now (its device could not be opened),
  // empty when it can.
  virtual std::string Trouble() const { return {}; }
};

}  // namespace pc
