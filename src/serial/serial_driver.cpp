#include "serial/serial_driver.h"

#include "pc/dos_codes.h"
#include "pc/pic_8259.h"
#include "pc/uart_registers.h"
#include "serial/interrupts_off.h"
#include "serial/line_codes.h"

namespace serial {

using namespace pc::uart;

namespace {

// COM1 is IRQ 4, COM2 IRQ 3.
constexpr std::array<uint8_t, 2> kPortVector = {0x0C, 0x0B};
constexpr std::array<uint8_t, 2> kPortMaskBit = {0x10, 0x08};

constexpr uint16_t kAreaBytes = 4128;
constexpr uint16_t kRxStart = 0;
constexpr uint16_t kTxStart = 2064;
constexpr uint16_t kRingBytes = 2048;
constexpr uint8_t kModemControlOn = kDtr | kRts | kOut2;
// A UART that never stops reporting something is given up on rather than
// drained for ever.
constexpr int kMostDrainRounds = 1000;

}  // namespace

SerialDriver::SerialDriver(pc::Machine& machine)
    : machine_(machine), alive_(std::make_shared<SerialDriver*>(this)) {
  pc::Interrupts& ints = machine_.interrupts();
  auto alive = alive_;
  for (int i = 0; i < kPorts; ++i) {
    ports_[static_cast<size_t>(i)].area = machine_.Allocate(kAreaBytes);
    port_entry_[static_cast<size_t>(i)] = ints.Install([alive, i](pc::Registers&) {
      if (*alive) (*alive)->PortEntry(i);
    });
  }
  tick_entry_ = ints.Install([alive](pc::Registers& r) {
    if (*alive) (*alive)->TickEntry(r);
  });
  terminate_entry_ = ints.Install([alive](pc::Registers& r) {
    if (*alive) (*alive)->TerminateEntry(r);
  });
  dos_entry_ = ints.Install([alive](pc::Registers& r) {
    if (*alive) (*alive)->DosEntry(r);
  });
  idle_entry_ = ints.Install([alive](pc::Registers& r) {
    if (*alive) (*alive)->IdleEntry(r);
  });
}

SerialDriver::~SerialDriver() {
  // Only what still points here: a vector given back earlier may have been
  // taken by someone else since.
  pc::Interrupts& ints = machine_.interrupts();
  auto give_back = [&ints](uint8_t vector, pc::FarPointer ours, pc::FarPointer saved) {
    if (ints.Vector(vector) == ours) ints.SetVector(vector, saved);
  };
  for (size_t i = 0; i < kPorts; ++i)
    if (ports_[i].saved_vector) give_back(kPortVector[i], port_entry_[i], *ports_[i].saved_vector);
  if (system_vectors_saved_) {
    give_back(pc::int_no::kUserTick, tick_entry_, saved_tick_);
    give_back(pc::int_no::kTerminate, terminate_entry_, saved_terminate_);
    give_back(pc::int_no::kDosIdle, idle_entry_, saved_idle_);
    give_back(pc::int_no::kDos, dos_entry_, saved_dos_);
  }
  *alive_ = nullptr;
}

PortState* SerialDriver::Port(int port) {
  if (port < 1 || port > kPorts) return nullptr;
  return &ports_[static_cast<size_t>(port - 1)];
}

uint16_t SerialDriver::BiosBase(int port) const {
  return machine_.memory().Read16(pc::bda::kSegment,
                                  static_cast<uint16_t>(pc::bda::kComBase + 2 * (port - 1)));
}

uint8_t SerialDriver::ReadRegister(const PortState& p, uint16_t reg) {
  machine_.IoDelay();
  return machine_.In(p.address[reg]);
}

void SerialDriver::WriteRegister(const PortState& p, uint16_t reg, uint8_t value) {
  machine_.IoDelay();
  machine_.Out(p.address[reg], value);
}

void SerialDriver::SetMasked(int index, bool masked) {
  InterruptsOff off(machine_);
  uint8_t mask = machine_.In(pc::Pic8259::kMaskPort);
  uint8_t bit = kPortMaskBit[static_cast<size_t>(index)];
  machine_.Out(pc::Pic8259::kMaskPort, static_cast<uint8_t>(masked ? mask | bit : mask & ~bit));
}

void SerialDriver::MakeBuffers(int port, int& status) {
  PortState* p = Port(port);
  if (!p || p->open) {
    status = status::kBadPort;
    return;
  }
  p->rx.start = kRxStart;
  p->rx.size = kRingBytes;
  p->tx.start = kTxStart;
  p->tx.size = kRingBytes;
  p->buffers_made = true;
  status = status::kDone;
}

int SerialDriver::CheckLineSettings(int port, int baud_code, int parity, int stop_bits,
                                    int data_bits, uint16_t& divisor) const {
  if (BiosBase(port) == 0) return status::kBadPort;
  std::optional<uint16_t> d = DivisorForBaudCode(baud_code);
  if (!d) return status::kBadBaud;
  divisor = *d;
  if (!ValidParity(parity)) return status::kBadParity;
  if (!ValidStopBits(stop_bits)) return status::kBadStopBits;
  if (!ValidDataBits(data_bits)) return status::kBadDataBits;
  if (!ports_[static_cast<size_t>(port - 1)].buffers_made) return status::kNoBuffers;
  return status::kDone;
}

void SerialDriver::ProgramLine(PortState& p, uint16_t divisor, uint8_t line_control) {
  WriteRegister(p, kLineControl, line_control);
  WriteRegister(p, kLineControl, line_control | kDlab);
  WriteRegister(p, kDivisorLow, static_cast<uint8_t>(divisor));
  WriteRegister(p, kDivisorHigh, static_cast<uint8_t>(divisor >> 8));
  WriteRegister(p, kLineControl, line_control);
}

void SerialDriver::TakeVectors(int index) {
  pc::Interrupts& ints = machine_.interrupts();
  PortState& p = ports_[static_cast<size_t>(index)];
  uint8_t vector = kPortVector[static_cast<size_t>(index)];
  if (!p.saved_vector) p.saved_vector = ints.Vector(vector);
  ints.SetVector(vector, port_entry_[static_cast<size_t>(index)]);
  if (!system_vectors_saved_) {
    saved_tick_ = ints.Vector(pc::int_no::kUserTick);
    saved_terminate_ = ints.Vector(pc::int_no::kTerminate);
    saved_dos_ = ints.Vector(pc::int_no::kDos);
    saved_idle_ = ints.Vector(pc::int_no::kDosIdle);
    system_vectors_saved_ = true;
  }
  ints.SetVector(pc::int_no::kUserTick, tick_entry_);
  ints.SetVector(pc::int_no::kTerminate, terminate_entry_);
  ints.SetVector(pc::int_no::kDos, dos_entry_);
  ints.SetVector(pc::int_no::kDosIdle, idle_entry_);
  // The hooks are in place again, so they guard as they did the first time.
  cleaned_up_ = false;
}

// Interrupts on at the UART, pending conditions drained, the port's state
// fresh, and its IRQ unmasked.
void SerialDriver::StartPort(int index, PortState& p) {
  WriteRegister(p, kInterruptEnable, kEnableAll);
  WriteRegister(p, kModemControl, ReadRegister(p, kModemControl) | kModemControlOn);
  for (int round = 0; round < kMostDrainRounds; ++round) {
    p.last_line_status = ReadRegister(p, kLineStatus);
    p.last_modem_status = ReadRegister(p, kModemStatus);
    ReadRegister(p, kData);
    if (ReadRegister(p, kInterruptId) & kIdNonePending) break;
  }
  p.open = true;
  p.ever_opened = true;
  p.suspended = false;
  p.break_hold_off = 0;
  p.sent = p.breaks = p.framing_errors = p.parity_errors = p.overruns = 0;
  p.delay_setting = 0;
  p.delay_ticks = 0;
  p.delay_countdown = 0;
  p.service_countdown = 0;
  p.rx.Empty();
  p.tx.Empty();
  SetMasked(index, false);
}

void SerialDriver::OpenPort(int port, int baud_code, int parity, int stop_bits, int data_bits,
                            int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  uint16_t divisor = 0;
  status = CheckLineSettings(port, baud_code, parity, stop_bits, data_bits, divisor);
  if (status != status::kDone) return;
  uint8_t line_control = LineControlValue(parity, stop_bits, data_bits);

  uint16_t base = BiosBase(port);
  machine_.IoDelay();
  if (machine_.In(static_cast<uint16_t>(base + kInterruptId)) & kIdUnusedBits) {
    status = status::kNoUart;
    return;
  }
  for (uint16_t reg = 0; reg < kRegisterCount; ++reg)
    p->address[reg] = static_cast<uint16_t>(base + reg);

  // Opening an open port again keeps what was found the first time, which
  // is what closing must put back.
  if (!p->open) {
    p->saved.modem_control = ReadRegister(*p, kModemControl);
    p->saved.interrupt_enable = ReadRegister(*p, kInterruptEnable);
    p->saved.line_control = ReadRegister(*p, kLineControl);
    WriteRegister(*p, kLineControl, p->saved.line_control | kDlab);
    p->saved.divisor_low = ReadRegister(*p, kDivisorLow);
    p->saved.divisor_high = ReadRegister(*p, kDivisorHigh);
  }
  ProgramLine(*p, divisor, line_control);
  int index = port - 1;
  TakeVectors(index);
  p->baud_code = baud_code;
  p->parity = parity;
  p->stop_bits = stop_bits;
  p->data_bits = data_bits;
  StartPort(index, *p);
  status = status::kDone;
}

void SerialDriver::ReconfigurePort(int port, int baud_code, int parity, int stop_bits,
                                   int data_bits, int& status) {
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  uint16_t divisor = 0;
  status = CheckLineSettings(port, baud_code, parity, stop_bits, data_bits, divisor);
  if (status != status::kDone) return;
  WriteRegister(*p, kModemControl, ReadRegister(*p, kModemControl) & ~kOut2);
  ProgramLine(*p, divisor, LineControlValue(parity, stop_bits, data_bits));
  p->baud_code = baud_code;
  p->parity = parity;
  p->stop_bits = stop_bits;
  p->data_bits = data_bits;
  StartPort(port - 1, *p);
  status = status::kDone;
}

void SerialDriver::ClosePort(int port, int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  status = status::kDone;
  if (!p->open) return;
  int index = port - 1;
  SetMasked(index, true);
  const SavedUart& s = p->saved;
  WriteRegister(*p, kLineControl, kDlab);
  WriteRegister(*p, kDivisorLow, s.divisor_low);
  WriteRegister(*p, kDivisorHigh, s.divisor_high);
  WriteRegister(*p, kLineControl, s.line_control & ~kDlab);
  WriteRegister(*p, kInterruptEnable, s.interrupt_enable);
  WriteRegister(*p, kLineControl, s.line_control);
  WriteRegister(*p, kModemControl, s.modem_control);
  p->open = false;
  machine_.interrupts().SetVector(kPortVector[static_cast<size_t>(index)], *p->saved_vector);
}

void SerialDriver::RestoreVectors() {
  pc::Interrupts& ints = machine_.interrupts();
  for (size_t i = 0; i < kPorts; ++i)
    if (ports_[i].saved_vector) ints.SetVector(kPortVector[i], *ports_[i].saved_vector);
  if (!system_vectors_saved_) return;
  cleaned_up_ = true;
  ints.SetVector(pc::int_no::kUserTick, saved_tick_);
  ints.SetVector(pc::int_no::kTerminate, saved_terminate_);
  ints.SetVector(pc::int_no::kDosIdle, saved_idle_);
  ints.SetVector(pc::int_no::kDos, saved_dos_);
}

}  // namespace serial
