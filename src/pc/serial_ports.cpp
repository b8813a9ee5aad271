#include "pc/serial_ports.h"

namespace pc {

namespace {
// Equipment word bits 9 to 11: how many serial ports there are.
constexpr uint16_t kEquipmentSerialShift = 9;
constexpr uint16_t kEquipmentSerialMask = 0x0E00;
}  // namespace

SerialPorts::SerialPorts(IoBus& bus, const Clock& clock, Memory& memory, Pic8259& pic)
    : bus_(bus), clock_(clock), memory_(memory), pic_(pic) {
  WriteBiosData();
}

void SerialPorts::Connect(int com, std::unique_ptr<SerialLine> line) {
  if (com < 1 || com > kPorts) return;
  size_t i = static_cast<size_t>(com - 1);
  uarts_[i].reset();
  if (line) {
    int irq = kIrq[i];
    uarts_[i] = std::make_unique<Uart8250>(bus_, clock_, kBase[i], std::move(line),
                                           [this, irq](bool level) { pic_.SetLine(irq, level); });
  }
  WriteBiosData();
}

Uart8250* SerialPorts::Port(int com) {
  if (com < 1 || com > kPorts) return nullptr;
  return uarts_[static_cast<size_t>(com - 1)].get();
}

void SerialPorts::Sync() {
  for (auto& uart : uarts_)
    if (uart) uart->Sync();
}

std::optional<int64_t> SerialPorts::NextEvent() const {
  std::optional<int64_t> next;
  for (const auto& uart : uarts_)
    if (uart)
      if (std::optional<int64_t> t = uart->NextEvent(); t && (!next || *t < *next)) next = t;
  return next;
}

void SerialPorts::WriteBiosData() {
  uint16_t present = 0;
  for (size_t i = 0; i < kPorts; ++i) {
    uint16_t base = uarts_[i] ? kBase[i] : 0;
    memory_.Write16(bda::kSegment, static_cast<uint16_t>(bda::kComBase + 2 * i), base);
    if (uarts_[i]) ++present;
  }
  uint16_t equipment = memory_.Read16(bda::kSegment, bda::kEquipment);
  equipment = static_cast<uint16_t>((equipment & ~kEquipmentSerialMask) |
                                    present << kEquipmentSerialShift);
  memory_.Write16(bda::kSegment, bda::kEquipment, equipment);
}

}  // namespace pc
