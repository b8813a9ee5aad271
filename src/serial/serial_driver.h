#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pc/machine.h"
#include "serial/port_state.h"
#include "serial/serial_status.h"

namespace serial {

// The interrupt-driven driver for COM1 (port 1) and COM2 (port 2). It
// programs the 8250 directly, takes the port's hardware interrupt and the
// timer tick, and watches DOS termination so that it never leaves a vector
// pointing at a program that has ended. Every operation except
// RestoreVectors and GetPortBases ends with a status: 0 when done, else a
// negative code of serial::status. Nothing waits for the line.
class SerialDriver {
 public:
  explicit SerialDriver(pc::Machine& machine);
  // The driver's code goes away with it: its vectors are given back.
  ~SerialDriver();
  SerialDriver(const SerialDriver&) = delete;
  SerialDriver& operator=(const SerialDriver&) = delete;

  // The operations of an exchange.
  void ClosePort(int port, int& status);
  void MakeBuffers(int port, int& status);
  void OpenPort(int port, int baud_code, int parity, int stop_bits, int data_bits, int& status);
  void ClearFilters(int port, int& status);
  void SendString(int port, const std::string& text, int& status);
  void GetRxCount(int port, int& count, int& status);
  // Fills buffer from its first character; its length stays as it is.
  void ReadString(int port, std::string& buffer, int& count, int& status);
  void RestoreVectors();

  // Service mode: every pending UART event per interrupt (the default), or
  // one. The PC's interrupt controller is edge-triggered: an event still
  // pending after a one-event pass raises no new interrupt and waits for the
  // next pass (a send, the timer), so one event suits one-way traffic only.
  void ServiceAllEvents() { one_event_ = false; }
  void ServiceOneEvent() { one_event_ = true; }

  // position: 1-based among the waiting bytes, oldest first; 0 when absent.
  void FindRxChar(int port, int byte, int& position, int& status);
  void GetPortBases(int& com1, int& com2, int& com3, int& com4);
  void SetBufferSplit(int port, int rx_size, int& status);
  void ReconfigurePort(int port, int baud_code, int parity, int stop_bits, int data_bits,
                       int& status);
  void FlushTxBuffer(int port, int& status);
  void FlushRxBuffer(int port, int& status);
  void SuspendPort(int port, int& status);
  void ResumePort(int port, int& status);
  void SetTxDelayTicks(int port, int delay, int& status);
  void SetTxDelayTenths(int port, int delay, int& status);
  void GetTxDelayTicks(int port, int& delay, int& status);
  void GetTxDelayTenths(int port, int& delay, int& status);
  void ReadToMemory(int port, int maximum, int segment, int offset, int& count, int& status);
  void SendFromMemory(int port, int segment, int offset, int count, int& status);
  // byte: the first character of the string; enable 0 lets it pass unchanged.
  void SetTxFilter(int port, const std::string& byte, const std::string& replacement, int enable,
                   int& status);
  void SetRxFilter(int port, const std::string& byte, const std::string& replacement, int enable,
                   int& status);
  void EnableTxFilter(int port, int& status);
  void EnableRxFilter(int port, int& status);
  void DisableTxFilter(int port, int& status);
  void DisableRxFilter(int port, int& status);
  void EnableCtsFlow(int port, int& status);
  void DisableCtsFlow(int port, int& status);
  void RaiseDtr(int port, int& status);
  void RaiseRts(int port, int& status);
  void DropDtr(int port, int& status);
  void DropRts(int port, int& status);
  void GetSuspended(int port, int& flag, int& status);
  void GetPortSettings(int port, int& baud_code, int& parity, int& stop_bits, int& data_bits,
                       int& status);
  // Each counter is reset once read.
  void GetLineErrors(int port, int& breaks, int& framing, int& parity, int& overruns, int& status);
  void GetTxCounts(int port, int& sent, int& pending, int& status);
  void GetLineModemStatus(int port, int& line_status, int& modem_status, int& status);
  // Eight flags 0 or 1, bit 7 first.
  void GetLineStatusBits(int port, std::array<int, 8>& bits, int& status);
  void GetModemStatusBits(int port, std::array<int, 8>& bits, int& status);

 private:
  static constexpr int kPorts = 2;

  // Lifecycle (serial_driver.cpp).
  PortState* Port(int port);
  uint16_t BiosBase(int port) const;
  int CheckLineSettings(int port, int baud_code, int parity, int stop_bits, int data_bits,
                        uint16_t& divisor) const;
  void ProgramLine(PortState& p, uint16_t divisor, uint8_t line_control);
  void StartPort(int index, PortState& p);
  void TakeVectors(int index);
  void SetMasked(int index, bool masked);

  // UART access with the pause between accesses.
  uint8_t ReadRegister(const PortState& p, uint16_t reg);
  void WriteRegister(const PortState& p, uint16_t reg, uint8_t value);

  // Service (service.cpp).
  void PortEntry(int index);
  void ServiceIfIdle(int index);
  void ServicePass(int index);
  void TransmitStep(PortState& p);
  void ReceiveStep(PortState& p);
  void CountLineStatus(PortState& p);
  void TickEntry(pc::Registers& regs);
  void TimerService(int index);

  // DOS hooks (dos_hooks.cpp).
  void DosEntry(pc::Registers& regs);
  void TerminateEntry(pc::Registers& regs);
  void IdleEntry(pc::Registers& regs);
  void ProgramEnding();

  // Rings in the buffer area (transfer.cpp).
  uint8_t AreaByte(const PortState& p, uint16_t position) const;
  void SetAreaByte(const PortState& p, uint16_t position, uint8_t value);
  using ByteAt = std::function<uint8_t(size_t)>;
  using StoreAt = std::function<void(size_t, uint8_t)>;
  void QueueBytes(int port, size_t length, const ByteAt& byte_at, int& status);
  void TakeBytes(int port, size_t room, const StoreAt& store, int& count, int& status);

  // Translation (translation.cpp).
  void SetFilter(int port, bool transmit, const std::string& byte, const std::string& replacement,
                 int enable, int& status);
  void SwitchFilter(int port, bool transmit, bool on, int& status);
  static size_t TranslatedLength(const TranslationTable& table, size_t length,
                                 const ByteAt& byte_at);

  // Port control (port_control.cpp).
  PortState* OpenPortState(int port, int& status);
  void SetModemControlBit(int port, uint8_t bit, bool on, int& status);
  void SetDelay(int port, uint8_t setting, uint16_t ticks, int& status);
  static void SplitBits(uint8_t value, std::array<int, 8>& bits);

  pc::Machine& machine_;
  std::array<PortState, kPorts> ports_;

  int busy_ = 0;
  bool one_event_ = false;
  bool in_timer_work_ = false;
  int children_ = 0;
  bool cleaned_up_ = false;

  bool system_vectors_saved_ = false;
  pc::FarPointer saved_tick_, saved_terminate_, saved_dos_, saved_idle_;

  // Where the driver's own handlers live.
  std::array<pc::FarPointer, kPorts> port_entry_;
  pc::FarPointer tick_entry_, terminate_entry_, dos_entry_, idle_entry_;
  // Cleared when the driver goes, so a stale chain into it finds nothing.
  std::shared_ptr<SerialDriver*> alive_;
};

}  // namespace serial
