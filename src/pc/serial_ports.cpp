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

int SerialPorts::WaitDescriptor(int com) const {
  if (com < 1 || com > kPorts) return -1;
  const auto& uart = uarts_[static_cast<size_t>(com - 1)];
  // A port the program has closed, or whose UART still holds a byte, takes
  // nothing now: its bytes wait, and are no reason to wake.
  if (!uart || !uart->TerminalReady() || !uart->ReceiverFree()) return -1;
  return uart->line().WaitDescriptor();
}

void SerialPorts::Readable(int com) {
  if (Uart8250* uart = Port(com)) uart->line().Readable();
}

void SerialPorts::HungUp(int com) {
  if (Uart8250* uart = Port(com)) uart->line().HungUp();
}

int64_t SerialPorts::ReceivedCharacters() const {
  int64_t count = 0;
  for (const auto& uart : uarts_)
    if (uart) count += uart->ReceivedCharacters();
  return count;
}

bool SerialPorts::RealLineOpen() const {
  for (const auto& uart : uarts_)
    if (uart && uart->TerminalReady() && uart->line().KeepsRealTime()) return true;
  return false;
}

std::string SerialPorts::Trouble(int com) const {
  if (com < 1 || com > kPorts) return {};
  std::string name = "COM" + std::to_string(com);
  const auto& uart = uarts_[static_cast<size_t>(com - 1)];
  if (!uart) return name + " is not set up: see [serial] in vx.ini";
  std::string trouble = uart->line().Trouble();
  return trouble.empty() ? trouble : name + ": " + trouble;
}

void SerialPorts::WriteBiosData() {
  uint16_t present = 0;
  for (size_t i = 0; i < kPorts; ++i) {
    uint16_t base = uarts_[i] ? kBase[i] : 0;
    memory_.Write16(bda::kSegment, static_cast<uint16_t>(bda::kComBase + 2 * i), base);
    if (uarts_[i]) ++present;
  }
  uint16_t equipment = memory_.Read16(bda::kSegment, bda::kEquipment);
  equipment =
      static_cast<uint16_t>((equipment & ~kEquipmentSerialMask) | present << kEquipmentSerialShift);
  memory_.Write16(bda::kSegment, bda::kEquipment, equipment);
}

}  // namespace pc
