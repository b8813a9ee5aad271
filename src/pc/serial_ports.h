#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pc/clock.h"
#include "pc/io_bus.h"
#include "pc/memory.h"
#include "pc/pic_8259.h"
#include "pc/serial_line.h"
#include "pc/uart_8250.h"

namespace pc {

// COM1 and COM2: a UART at the standard base address and IRQ for each port
// that has a line behind it, and the BIOS data area words that tell
// programs where they are (0 for a port that is not there).
class SerialPorts {
 public:
  static constexpr int kPorts = 2;
  static constexpr std::array<uint16_t, kPorts> kBase = {0x3F8, 0x2F8};
  static constexpr std::array<int, kPorts> kIrq = {4, 3};

  SerialPorts(IoBus& bus, const Clock& clock, Memory& memory, Pic8259& pic);

  // com 1 or 2; a null line removes the port.
  void Connect(int com, std::unique_ptr<SerialLine> line);
  // The UART of COM1 or COM2, nullptr when the port is not there.
  Uart8250* Port(int com);

  void Sync();
  // The earliest time a port will next do something by itself, if known.
  std::optional<int64_t> NextEvent() const;
  // The host descriptor that tells of bytes arriving for COM1 or COM2, or -1;
  // Readable() and HungUp() pass on what a wait found on it.
  int WaitDescriptor(int com) const;
  void Readable(int com);
  void HungUp(int com);
  // Characters received on all ports so far: a wait can tell that one came.
  int64_t ReceivedCharacters() const;
  // The program has a port open whose line keeps real time.
  bool RealLineOpen() const;
  // Why COM1 or COM2 carries nothing (not set up, its device missing), in
  // words for the user; empty when nothing is known against it.
  std::string Trouble(int com) const;

 private:
  void WriteBiosData();

  IoBus& bus_;
  const Clock& clock_;
  Memory& memory_;
  Pic8259& pic_;
  std::array<std::unique_ptr<Uart8250>, kPorts> uarts_;
};

}  // namespace pc
