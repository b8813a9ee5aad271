#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "pc/registers.h"
#include "pc/uart_registers.h"

namespace serial {

// A ring in the port's buffer area; positions are offsets into the area.
struct Ring {
  uint16_t start = 0;
  uint16_t size = 0;
  uint16_t count = 0;
  uint16_t head = 0;  // where the next byte goes
  uint16_t tail = 0;  // where the next byte comes from
  uint16_t last = 0;  // start + size - 1

  void Empty() {
    count = 0;
    head = tail = start;
    last = static_cast<uint16_t>(start + size - 1);
  }
  uint16_t After(uint16_t position) const {
    return position == last ? start : static_cast<uint16_t>(position + 1);
  }
};

// One direction's character translation, indexed by byte value.
struct TranslationTable {
  static constexpr uint8_t kPassUnchanged = 0xFF;
  static constexpr uint8_t kDrop = 0;
  struct Entry {
    uint8_t length = kPassUnchanged;  // 1: one replacement byte, 2 or more: two
    uint8_t first = 0;
    uint8_t second = 0;
  };
  std::array<Entry, 256> entries;
  bool translating = false;  // false: bytes are copied plainly

  // Translating only makes a difference when some entry does.
  bool AnyReplacement() const {
    for (const Entry& e : entries)
      if (e.length != kPassUnchanged) return true;
    return false;
  }
};

// The UART registers as found at open, written back at close.
struct SavedUart {
  uint8_t divisor_low = 0;
  uint8_t divisor_high = 0;
  uint8_t interrupt_enable = 0;
  uint8_t line_control = 0;
  uint8_t modem_control = 0;
};

struct PortState {
  bool open = false;
  bool suspended = false;
  bool ever_opened = false;
  bool buffers_made = false;
  pc::FarPointer area;                                       // the buffer area that holds the rings
  std::array<uint16_t, pc::uart::kRegisterCount> address{};  // base + 0 .. base + 6
  SavedUart saved;
  std::optional<pc::FarPointer> saved_vector;  // kept for the rest of the run

  int baud_code = 0;
  int parity = 0;
  int stop_bits = 0;
  int data_bits = 0;

  Ring rx;
  Ring tx;
  uint8_t last_line_status = 0;
  uint8_t last_modem_status = 0;

  bool cts_flow = false;
  uint8_t delay_setting = 0;  // as given, ticks or tenths
  uint16_t delay_ticks = 0;
  uint16_t delay_countdown = 0;
  uint16_t service_countdown = 0;
  uint16_t break_hold_off = 0;

  // 16-bit counters, as the driver has always kept them.
  uint16_t breaks = 0;
  uint16_t framing_errors = 0;
  uint16_t parity_errors = 0;
  uint16_t overruns = 0;
  uint16_t sent = 0;

  TranslationTable rx_table;
  TranslationTable tx_table;
};

}  // namespace serial
