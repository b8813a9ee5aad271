#include "pc/uart_8250.h"

#include "pc/uart_registers.h"

namespace pc {

using namespace uart;

namespace {
// As the BIOS leaves a port at start-up: 9600 baud, 8 data bits, no parity,
// 1 stop bit.
constexpr uint16_t kStartDivisor = 12;
constexpr uint8_t kStartLineControl = 0x03;
constexpr uint8_t kModemControlBits = kDtr | kRts | kOut1 | kOut2 | kLoop;
// What an empty bus gives for a register the 8250 does not have.
constexpr uint8_t kNoRegister = 0xFF;
constexpr uint8_t kSettingBits =
    kWordLengthMask | kTwoStopBits | kParityEnable | kEvenParity | kStickParity;
}  // namespace

Uart8250::Uart8250(IoBus& bus, const Clock& clock, uint16_t base, std::unique_ptr<SerialLine> line,
                   IrqLine irq_line)
    : bus_(bus),
      clock_(clock),
      base_(base),
      line_(std::move(line)),
      irq_line_(std::move(irq_line)),
      line_control_(kStartLineControl),
      line_status_(kHoldingEmpty | kTransmitterEmpty),
      divisor_(kStartDivisor) {
  bus_.Attach(
      base_, static_cast<uint16_t>(base_ + kRegisterCount - 1),
      [this](uint16_t port) { return Read(static_cast<uint16_t>(port - base_)); },
      [this](uint16_t port, uint8_t value) { Write(static_cast<uint16_t>(port - base_), value); });
  line_->Configure(Settings());
  line_->SetModemControl(false, false);
  modem_status_ = static_cast<uint8_t>(line_->ModemInputs(clock_.NowMicros()) & kModemLines);
}

Uart8250::~Uart8250() {
  bus_.Detach(base_);
  irq_line_(false);
}

LineSettings Uart8250::Settings() const {
  LineSettings s;
  s.divisor = divisor_;
  s.data_bits = 5 + (line_control_ & kWordLengthMask);
  s.stop_bits = (line_control_ & kTwoStopBits) ? 2 : 1;
  if (!(line_control_ & kParityEnable))
    s.parity = Parity::kNone;
  else if (line_control_ & kStickParity)
    s.parity = (line_control_ & kEvenParity) ? Parity::kSpace : Parity::kMark;
  else
    s.parity = (line_control_ & kEvenParity) ? Parity::kEven : Parity::kOdd;
  return s;
}

uint8_t Uart8250::InterruptId() const {
  if ((interrupt_enable_ & kEnableLineStatus) && (line_status_ & kLineErrors)) return kIdLineStatus;
  if ((interrupt_enable_ & kEnableReceivedData) && (line_status_ & kDataReady))
    return kIdReceivedData;
  if ((interrupt_enable_ & kEnableTransmitterEmpty) && holding_empty_pending_)
    return kIdTransmitterEmpty;
  if ((interrupt_enable_ & kEnableModemStatus) && (modem_status_ & ~kModemLines))
    return kIdModemStatus;
  return kIdNonePending;
}

uint8_t Uart8250::Read(uint16_t offset) {
  uint8_t value = kNoRegister;
  bool dlab = line_control_ & kDlab;
  switch (offset) {
    case kData:
      if (dlab) {
        value = static_cast<uint8_t>(divisor_);
      } else {
        value = receive_buffer_;
        line_status_ &= static_cast<uint8_t>(~kDataReady);
      }
      break;
    case kInterruptEnable:
      value = dlab ? static_cast<uint8_t>(divisor_ >> 8) : interrupt_enable_;
      break;
    case kInterruptId:
      value = InterruptId();
      // Reading the identification is what acknowledges transmitter empty.
      if (value == kIdTransmitterEmpty) holding_empty_pending_ = false;
      break;
    case kLineControl:
      value = line_control_;
      break;
    case kModemControl:
      value = modem_control_;
      break;
    case kLineStatus:
      value = line_status_;
      line_status_ &= static_cast<uint8_t>(~kLineErrors);
      break;
    case kModemStatus:
      value = modem_status_;
      modem_status_ &= kModemLines;
      break;
    default:
      break;
  }
  UpdateIrq();
  return value;
}

void Uart8250::Write(uint16_t offset, uint8_t value) {
  bool dlab = line_control_ & kDlab;
  switch (offset) {
    case kData:
      if (dlab) {
        divisor_ = static_cast<uint16_t>((divisor_ & 0xFF00) | value);
        line_->Configure(Settings());
      } else {
        WriteHolding(value);
      }
      break;
    case kInterruptEnable:
      if (dlab) {
        divisor_ = static_cast<uint16_t>((divisor_ & 0x00FF) | value << 8);
        line_->Configure(Settings());
      } else {
        interrupt_enable_ = value & kEnableAll;
        // Enabling it while the holding register is empty raises it at once.
        if ((interrupt_enable_ & kEnableTransmitterEmpty) && !transmitting_)
          holding_empty_pending_ = true;
      }
      break;
    case kLineControl: {
      uint8_t old = line_control_;
      line_control_ = value;
      if ((old ^ value) & kSettingBits) line_->Configure(Settings());
      if ((old ^ value) & kSetBreak) line_->SetBreak(value & kSetBreak);
      break;
    }
    case kModemControl: {
      uint8_t old = modem_control_;
      modem_control_ = value & kModemControlBits;
      if ((old ^ modem_control_) & (kDtr | kRts))
        line_->SetModemControl(modem_control_ & kDtr, modem_control_ & kRts);
      break;
    }
    default:
      break;  // the identification register and the status registers are read only
  }
  UpdateIrq();
}

void Uart8250::WriteHolding(uint8_t value) {
  holding_empty_pending_ = false;
  if (transmitting_) {
    ++overwritten_;  // the character not yet sent is replaced
    holding_ = value;
    return;
  }
  holding_ = value;
  transmitting_ = true;
  transmit_done_at_ = clock_.NowMicros() + Settings().CharacterMicros();
  line_status_ &= static_cast<uint8_t>(~(kHoldingEmpty | kTransmitterEmpty));
}

void Uart8250::Accept(const LineEvent& event) {
  ++received_;
  if (line_status_ & kDataReady) line_status_ |= kOverrunError;
  receive_buffer_ = event.byte;
  line_status_ |= static_cast<uint8_t>(
      kDataReady | (event.errors & (kParityError | kFramingError | kBreakInterrupt)));
}

void Uart8250::TakeModemInputs(uint8_t lines) {
  lines &= kModemLines;
  uint8_t old = modem_status_ & kModemLines;
  uint8_t changed = old ^ lines;
  uint8_t deltas = 0;
  if (changed & kCts) deltas |= kDeltaCts;
  if (changed & kDsr) deltas |= kDeltaDsr;
  if (changed & kDcd) deltas |= kDeltaDcd;
  if ((old & kRi) && !(lines & kRi)) deltas |= kTrailingEdgeRi;
  modem_status_ = static_cast<uint8_t>(lines | (modem_status_ & ~kModemLines) | deltas);
}

void Uart8250::Sync() {
  int64_t now = clock_.NowMicros();
  if (transmitting_ && now >= transmit_done_at_) {
    transmitting_ = false;
    line_->Transmit(holding_, transmit_done_at_);
    line_status_ |= kHoldingEmpty | kTransmitterEmpty;
    holding_empty_pending_ = true;
  }
  while (std::optional<LineEvent> event = line_->Receive(now, !(line_status_ & kDataReady)))
    Accept(*event);
  TakeModemInputs(line_->ModemInputs(now));
  UpdateIrq();
}

std::optional<int64_t> Uart8250::NextEvent() const {
  std::optional<int64_t> next = line_->NextArrival();
  if (transmitting_ && (!next || transmit_done_at_ < *next)) next = transmit_done_at_;
  return next;
}

bool Uart8250::TerminalReady() const { return modem_control_ & kDtr; }

bool Uart8250::ReceiverFree() const { return !(line_status_ & kDataReady); }

void Uart8250::UpdateIrq() {
  irq_line_((modem_control_ & kOut2) && InterruptId() != kIdNonePending);
}

}  // namespace pc
