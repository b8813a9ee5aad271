#include "serial/serial_driver.h"

// Suspending, delays, flow control, the modem-control lines and the status
// readings.

namespace serial {

using namespace pc::uart;

namespace {
// Tenths of a second to ticks: 18.2 ticks a second.
constexpr int kTicksPerHundredTenths = 182;
constexpr int kHundred = 100;
constexpr int kRoundUpFrom = 50;
constexpr int kComPortWords = 4;
}  // namespace

PortState* SerialDriver::OpenPortState(int port, int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return nullptr;
  }
  if (!p->open) {
    status = status::kNotOpen;
    return nullptr;
  }
  status = status::kDone;
  return p;
}

void SerialDriver::GetPortBases(int& com1, int& com2, int& com3, int& com4) {
  std::array<int*, kComPortWords> out = {&com1, &com2, &com3, &com4};
  for (int i = 0; i < kComPortWords; ++i)
    *out[static_cast<size_t>(i)] = machine_.memory().Read16(
        pc::bda::kSegment, static_cast<uint16_t>(pc::bda::kComBase + 2 * i));
}

void SerialDriver::SuspendPort(int port, int& status) {
  if (PortState* p = OpenPortState(port, status)) p->suspended = true;
}

void SerialDriver::ResumePort(int port, int& status) {
  if (PortState* p = OpenPortState(port, status)) {
    p->suspended = false;
    p->service_countdown = 1;  // whatever waited is seen to at the next tick
  }
}

void SerialDriver::GetSuspended(int port, int& flag, int& status) {
  flag = 0;
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  flag = p->suspended ? 1 : 0;
  status = status::kDone;
}

void SerialDriver::SetDelay(int port, uint8_t setting, uint16_t ticks, int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  p->delay_setting = setting;
  p->delay_ticks = ticks;
  status = status::kDone;
}

void SerialDriver::SetTxDelayTicks(int port, int delay, int& status) {
  auto setting = static_cast<uint8_t>(delay);
  SetDelay(port, setting, setting, status);
}

void SerialDriver::SetTxDelayTenths(int port, int delay, int& status) {
  auto setting = static_cast<uint8_t>(delay);
  int product = setting * kTicksPerHundredTenths;
  int ticks = product / kHundred + (product % kHundred >= kRoundUpFrom ? 1 : 0);
  SetDelay(port, setting, static_cast<uint16_t>(ticks), status);
}

void SerialDriver::GetTxDelayTicks(int port, int& delay, int& status) {
  delay = 0;
  if (PortState* p = OpenPortState(port, status)) delay = p->delay_ticks;
}

void SerialDriver::GetTxDelayTenths(int port, int& delay, int& status) {
  delay = 0;
  if (PortState* p = OpenPortState(port, status)) delay = p->delay_setting;
}

void SerialDriver::EnableCtsFlow(int port, int& status) {
  PortState* p = Port(port);
  status = p ? status::kDone : status::kBadPort;
  if (p) p->cts_flow = true;
}

void SerialDriver::DisableCtsFlow(int port, int& status) {
  PortState* p = Port(port);
  status = p ? status::kDone : status::kBadPort;
  if (p) p->cts_flow = false;
}

void SerialDriver::SetModemControlBit(int port, uint8_t bit, bool on, int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  if (!p->ever_opened) {
    status = status::kNeverOpened;
    return;
  }
  uint8_t mcr = ReadRegister(*p, kModemControl);
  WriteRegister(*p, kModemControl, static_cast<uint8_t>(on ? mcr | bit : mcr & ~bit));
  status = status::kDone;
}

void SerialDriver::RaiseDtr(int port, int& status) { SetModemControlBit(port, kDtr, true, status); }
void SerialDriver::RaiseRts(int port, int& status) { SetModemControlBit(port, kRts, true, status); }
void SerialDriver::DropDtr(int port, int& status) { SetModemControlBit(port, kDtr, false, status); }
void SerialDriver::DropRts(int port, int& status) { SetModemControlBit(port, kRts, false, status); }

void SerialDriver::GetPortSettings(int port, int& baud_code, int& parity, int& stop_bits,
                                   int& data_bits, int& status) {
  baud_code = parity = stop_bits = data_bits = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  baud_code = p->baud_code;
  parity = p->parity;
  stop_bits = p->stop_bits;
  data_bits = p->data_bits;
}

void SerialDriver::GetLineErrors(int port, int& breaks, int& framing, int& parity, int& overruns,
                                 int& status) {
  breaks = framing = parity = overruns = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  breaks = p->breaks;
  framing = p->framing_errors;
  parity = p->parity_errors;
  overruns = p->overruns;
  p->breaks = p->framing_errors = p->parity_errors = p->overruns = 0;
}

void SerialDriver::GetTxCounts(int port, int& sent, int& pending, int& status) {
  sent = pending = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  sent = p->sent;
  p->sent = 0;
  pending = p->tx.count;
}

void SerialDriver::GetLineModemStatus(int port, int& line_status, int& modem_status, int& status) {
  line_status = modem_status = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  line_status = p->last_line_status;
  modem_status = p->last_modem_status;
}

void SerialDriver::SplitBits(uint8_t value, std::array<int, 8>& bits) {
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = (value >> (7 - i)) & 1;
}

void SerialDriver::GetLineStatusBits(int port, std::array<int, 8>& bits, int& status) {
  bits.fill(0);
  if (PortState* p = OpenPortState(port, status)) SplitBits(p->last_line_status, bits);
}

void SerialDriver::GetModemStatusBits(int port, std::array<int, 8>& bits, int& status) {
  bits.fill(0);
  if (PortState* p = OpenPortState(port, status)) SplitBits(p->last_modem_status, bits);
}

}  // namespace serial
