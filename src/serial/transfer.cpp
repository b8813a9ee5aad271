#include "serial/interrupts_off.h"
#include "serial/serial_driver.h"

// The program's side of the rings: queueing for sending, taking what was
// received, searching, emptying and dividing the ring space.

namespace serial {

namespace {
constexpr uint16_t kSmallestRing = 128;
}  // namespace

uint8_t SerialDriver::AreaByte(const PortState& p, uint16_t position) const {
  return machine_.memory().Read8(p.area.segment, static_cast<uint16_t>(p.area.offset + position));
}

void SerialDriver::SetAreaByte(const PortState& p, uint16_t position, uint8_t value) {
  machine_.memory().Write8(p.area.segment, static_cast<uint16_t>(p.area.offset + position), value);
}

void SerialDriver::QueueBytes(int port, size_t length, const ByteAt& byte_at, int& status) {
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  status = status::kDone;
  if (length == 0) return;
  const TranslationTable& table = p->tx_table;
  // Doubled bytes must fit as well as the text itself: the ring never
  // overflows, and a text goes whole or not at all.
  if (p->tx.count + length > p->tx.size ||
      (table.translating && p->tx.count + TranslatedLength(table, length, byte_at) > p->tx.size)) {
    status = status::kNoRoom;
    return;
  }
  auto store = [this, p](uint8_t byte) {
    SetAreaByte(*p, p->tx.head, byte);
    p->tx.head = p->tx.After(p->tx.head);
    // A pass runs only inside an interrupt, which is over before the code
    // it interrupted goes on, so from here the service is always idle; with
    // interrupts off the count goes up in one step.
    InterruptsOff off(machine_);
    ++p->tx.count;
  };
  for (size_t i = 0; i < length; ++i) {
    uint8_t byte = byte_at(i);
    if (!table.translating) {
      store(byte);
      continue;
    }
    const TranslationTable::Entry& e = table.entries[byte];
    if (e.length == TranslationTable::kPassUnchanged) {
      store(byte);
    } else if (e.length != TranslationTable::kDrop) {
      store(e.first);
      if (e.length >= 2) store(e.second);
    }
  }
  ServiceIfIdle(port - 1);
}

void SerialDriver::SendString(int port, const std::string& text, int& status) {
  QueueBytes(
      port, text.size(), [&text](size_t i) { return static_cast<uint8_t>(text[i]); }, status);
}

void SerialDriver::SendFromMemory(int port, int segment, int offset, int count, int& status) {
  pc::Memory& memory = machine_.memory();
  auto seg = static_cast<uint16_t>(segment);
  auto off = static_cast<uint16_t>(offset);
  QueueBytes(
      port, static_cast<uint16_t>(count),
      [&memory, seg, off](size_t i) { return memory.Read8(seg, static_cast<uint16_t>(off + i)); },
      status);
}

void SerialDriver::TakeBytes(int port, size_t room, const StoreAt& store, int& count, int& status) {
  count = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  const TranslationTable& table = p->rx_table;
  size_t stored = 0;
  while (stored < room && p->rx.count > 0) {
    uint8_t byte = AreaByte(*p, p->rx.tail);
    const TranslationTable::Entry& e = table.entries[byte];
    bool plain = !table.translating || e.length == TranslationTable::kPassUnchanged;
    // Two replacement bytes go whole or wait first in the ring.
    if (!plain && e.length >= 2 && stored + 2 > room) break;
    p->rx.tail = p->rx.After(p->rx.tail);
    --p->rx.count;
    if (plain) {
      store(stored++, byte);
    } else if (e.length != TranslationTable::kDrop) {
      store(stored++, e.first);
      if (e.length >= 2) store(stored++, e.second);
    }
  }
  count = static_cast<int>(stored);
  status = status::kDone;
}

void SerialDriver::ReadString(int port, std::string& buffer, int& count, int& status) {
  TakeBytes(
      port, buffer.size(), [&buffer](size_t i, uint8_t b) { buffer[i] = static_cast<char>(b); },
      count, status);
}

void SerialDriver::ReadToMemory(int port, int maximum, int segment, int offset, int& count,
                                int& status) {
  pc::Memory& memory = machine_.memory();
  auto seg = static_cast<uint16_t>(segment);
  auto off = static_cast<uint16_t>(offset);
  TakeBytes(
      port, maximum > 0 ? static_cast<uint16_t>(maximum) : 0,
      [&memory, seg, off](size_t i, uint8_t b) {
        memory.Write8(seg, static_cast<uint16_t>(off + i), b);
      },
      count, status);
}

void SerialDriver::GetRxCount(int port, int& count, int& status) {
  count = 0;
  if (PortState* p = OpenPortState(port, status)) count = p->rx.count;
}

void SerialDriver::FindRxChar(int port, int byte, int& position, int& status) {
  position = 0;
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  uint16_t at = p->rx.tail;
  for (int i = 1; i <= p->rx.count; ++i, at = p->rx.After(at))
    if (AreaByte(*p, at) == static_cast<uint8_t>(byte)) {
      position = i;
      return;
    }
}

void SerialDriver::FlushTxBuffer(int port, int& status) {
  if (PortState* p = OpenPortState(port, status)) {
    InterruptsOff off(machine_);
    p->tx.Empty();
  }
}

void SerialDriver::FlushRxBuffer(int port, int& status) {
  if (PortState* p = OpenPortState(port, status)) {
    InterruptsOff off(machine_);
    p->rx.Empty();
  }
}

void SerialDriver::SetBufferSplit(int port, int rx_size, int& status) {
  PortState* p = Port(port);
  if (!p) {
    status = status::kBadPort;
    return;
  }
  int total = p->rx.size + p->tx.size;
  int size = static_cast<uint16_t>(rx_size);
  if (size >= total || size < kSmallestRing || total - size < kSmallestRing) {
    status = status::kBadSplit;
    return;
  }
  ++busy_;
  {
    InterruptsOff off(machine_);
    p->rx.size = static_cast<uint16_t>(size);
    p->tx.start = static_cast<uint16_t>(p->rx.start + size);
    p->tx.size = static_cast<uint16_t>(total - size);
    p->rx.Empty();
    p->tx.Empty();
  }
  --busy_;
  status = status::kDone;
}

}  // namespace serial
