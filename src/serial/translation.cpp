#include "serial/serial_driver.h"

// Character translation tables: per byte value, pass unchanged, drop, one
// replacement byte or two.

namespace serial {

size_t SerialDriver::TranslatedLength(const TranslationTable& table, size_t length,
                                      const ByteAt& byte_at) {
  size_t total = 0;
  for (size_t i = 0; i < length; ++i) {
    uint8_t n = table.entries[byte_at(i)].length;
    total += n == TranslationTable::kPassUnchanged ? 1 : (n >= 2 ? 2 : n);
  }
  return total;
}

void SerialDriver::ClearFilters(int port, int& status) {
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  for (TranslationTable* t : {&p->rx_table, &p->tx_table}) {
    t->entries.fill(TranslationTable::Entry{});
    t->translating = false;
  }
}

void SerialDriver::SetFilter(int port, bool transmit, const std::string& byte,
                             const std::string& replacement, int enable, int& status) {
  PortState* p = OpenPortState(port, status);
  if (!p || byte.empty()) return;
  TranslationTable& table = transmit ? p->tx_table : p->rx_table;
  TranslationTable::Entry& e = table.entries[static_cast<uint8_t>(byte[0])];
  if (enable == 0) {
    e = TranslationTable::Entry{};
  } else {
    e.length = static_cast<uint8_t>(replacement.size());
    e.first = replacement.size() > 0 ? static_cast<uint8_t>(replacement[0]) : 0;
    e.second = replacement.size() > 1 ? static_cast<uint8_t>(replacement[1]) : 0;
  }
  p->tx_table.translating = p->tx_table.AnyReplacement();
  p->rx_table.translating = p->rx_table.AnyReplacement();
}

void SerialDriver::SetTxFilter(int port, const std::string& byte, const std::string& replacement,
                               int enable, int& status) {
  SetFilter(port, true, byte, replacement, enable, status);
}

void SerialDriver::SetRxFilter(int port, const std::string& byte, const std::string& replacement,
                               int enable, int& status) {
  SetFilter(port, false, byte, replacement, enable, status);
}

void SerialDriver::SwitchFilter(int port, bool transmit, bool on, int& status) {
  PortState* p = OpenPortState(port, status);
  if (!p) return;
  TranslationTable& table = transmit ? p->tx_table : p->rx_table;
  table.translating = on && table.AnyReplacement();
}

void SerialDriver::EnableTxFilter(int port, int& status) { SwitchFilter(port, true, true, status); }
void SerialDriver::EnableRxFilter(int port, int& status) {
  SwitchFilter(port, false, true, status);
}
void SerialDriver::DisableTxFilter(int port, int& status) {
  SwitchFilter(port, true, false, status);
}
void SerialDriver::DisableRxFilter(int port, int& status) {
  SwitchFilter(port, false, false, status);
}

}  // namespace serial
