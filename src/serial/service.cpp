#include "pc/pic_8259.h"
#include "serial/serial_driver.h"

// The interrupt side: the ports' interrupt entries, the service pass with
// its transmit and receive steps, and the timer tick.

namespace serial {

using namespace pc::uart;

namespace {
constexpr uint16_t kBreakHoldOffTicks = 3;
constexpr uint16_t kHoldOffCeiling = 0xFFFF;
}  // namespace

void SerialDriver::PortEntry(int index) {
  if (!ports_[static_cast<size_t>(index)].suspended) ServicePass(index);
  machine_.DisableInterrupts();
  machine_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kNonSpecificEoi);
}

void SerialDriver::ServiceIfIdle(int index) {
  if (busy_ == 0) ServicePass(index);
}

void SerialDriver::ServicePass(int index) {
  PortState& p = ports_[static_cast<size_t>(index)];
  ++busy_;
  // Interrupts are taken between events, never inside one: the interrupt
  // entry may run a pass of its own for this port, and a pass cut between
  // reading the status and acting on it would send or store on stale
  // status (a byte overwritten in the holding register, one read twice).
  for (;;) {
    machine_.EnableInterrupts();
    machine_.DisableInterrupts();
    // A closed port's UART belongs to whoever had it before.
    if (p.suspended || !p.open) break;
    uint8_t id = ReadRegister(p, kInterruptId);
    p.last_modem_status = ReadRegister(p, kModemStatus);
    p.last_line_status = ReadRegister(p, kLineStatus);
    if (id & kIdNonePending) {
      TransmitStep(p);
      break;
    }
    bool stepped = true;
    switch (id) {
      case kIdReceivedData:
        ReceiveStep(p);
        break;
      case kIdTransmitterEmpty:
        TransmitStep(p);
        break;
      case kIdLineStatus:
        TransmitStep(p);
        CountLineStatus(p);
        break;
      default:
        stepped = false;
        break;  // modem status: reading it was the work
    }
    if (!stepped || one_event_) break;
  }
  machine_.EnableInterrupts();
  --busy_;
}

void SerialDriver::TransmitStep(PortState& p) {
  if (!(p.last_line_status & kHoldingEmpty) || p.tx.count == 0 || p.delay_countdown != 0) return;
  if (p.cts_flow && !(p.last_modem_status & kCts)) {
    p.service_countdown = 1;  // the timer looks again at the next tick
    return;
  }
  WriteRegister(p, kData, AreaByte(p, p.tx.tail));
  p.tx.tail = p.tx.After(p.tx.tail);
  --p.tx.count;
  ++p.sent;
  if (p.delay_ticks != 0) p.delay_countdown = p.delay_ticks;
}

void SerialDriver::ReceiveStep(PortState& p) {
  uint8_t byte = ReadRegister(p, kData);
  if (p.rx.count == p.rx.size) {
    ++p.overruns;  // the ring is full: the byte is dropped
    return;
  }
  SetAreaByte(p, p.rx.head, byte);
  p.rx.head = p.rx.After(p.rx.head);
  ++p.rx.count;
}

void SerialDriver::CountLineStatus(PortState& p) {
  uint8_t ls = p.last_line_status;
  // A break held on the line keeps reporting; it counts again only once
  // the hold-off has run out.
  if (ls & kBreakInterrupt) {
    if (p.break_hold_off >= kBreakHoldOffTicks) {
      ++p.breaks;
      p.break_hold_off = 0;
    }
  } else {
    p.break_hold_off = 0;
  }
  if (ls & kFramingError) ++p.framing_errors;
  if (ls & kParityError) ++p.parity_errors;
  if (ls & kOverrunError) ++p.overruns;
  if (ls & kDataReady) ReceiveStep(p);
}

void SerialDriver::TickEntry(pc::Registers& regs) {
  machine_.interrupts().CallAt(saved_tick_, regs);
  machine_.EnableInterrupts();
  // A tick that lands in the driver's own timer work only counts.
  bool nested = in_timer_work_;
  in_timer_work_ = true;
  bool acknowledged = false;
  for (int index : {1, 0}) {  // COM2, then COM1
    PortState& p = ports_[static_cast<size_t>(index)];
    if (p.break_hold_off < kHoldOffCeiling) ++p.break_hold_off;
    if (nested) continue;
    if (!acknowledged) {
      // Serial interrupts need not wait for the rest of the tick.
      machine_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kNonSpecificEoi);
      acknowledged = true;
    }
    if (p.delay_countdown != 0 && --p.delay_countdown == 0) TimerService(index);
    if (p.service_countdown != 0 && --p.service_countdown == 0) TimerService(index);
  }
  if (!nested) in_timer_work_ = false;
}

void SerialDriver::TimerService(int index) {
  if (busy_ == 0) {
    ServicePass(index);
    return;
  }
  // A pass is under way beneath this tick and may already be past its
  // transmit step: try again at the next tick rather than never.
  ports_[static_cast<size_t>(index)].service_countdown = 1;
}

}  // namespace serial
