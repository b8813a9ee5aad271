#include "pc/serial_line.h"

#include "pc/uart_registers.h"

namespace pc {

int LineSettings::Baud() const { return divisor == 0 ? 0 : uart::kDivisorClock / divisor; }

int64_t LineSettings::CharacterMicros() const {
  // A stopped generator is taken as the slowest one, so nothing waits forever.
  int64_t clocks_per_bit = divisor == 0 ? 0x10000 : divisor;
  // Counted in half bits: five data bits with two stop bits send one and a half.
  int64_t half_bits = 2 * (1 + data_bits + (parity == Parity::kNone ? 0 : 1));
  half_bits += stop_bits == 1 ? 2 : (data_bits == 5 ? 3 : 4);
  return (half_bits * clocks_per_bit * 1000000 + 2 * uart::kDivisorClock - 1) /
         (2 * uart::kDivisorClock);
}

}  // namespace pc
