#include "serial/line_codes.h"

#include <array>

#include "pc/uart_registers.h"

namespace serial {

namespace {

constexpr std::array<int, 14> kPlainRates = {50,   75,   110,  134,  150,  300,  600,
                                             1200, 1800, 2000, 2400, 4800, 9600, 19200};
struct HighRate {
  int code;
  int rate;
};
constexpr std::array<HighRate, 3> kHighRates = {{{-384, 38400}, {-576, 57600}, {-1152, 115200}}};

constexpr std::array<uint8_t, 5> kParityBits = {0x00, 0x08, 0x18, 0x28, 0x38};
constexpr uint16_t kLastParity = 4;
constexpr uint8_t kStopBitsShift = 2;

}  // namespace

std::optional<uint16_t> DivisorForBaudCode(int baud_code) {
  for (int rate : kPlainRates)
    if (baud_code == rate) return static_cast<uint16_t>(pc::uart::kDivisorClock / rate);
  for (const HighRate& high : kHighRates)
    if (baud_code == high.code) return static_cast<uint16_t>(pc::uart::kDivisorClock / high.rate);
  return std::nullopt;
}

bool ValidParity(int parity) { return static_cast<uint16_t>(parity) <= kLastParity; }

bool ValidStopBits(int stop_bits) { return static_cast<uint16_t>(stop_bits - 1) <= 1; }

bool ValidDataBits(int data_bits) { return static_cast<uint16_t>(data_bits - 5) <= 3; }

uint8_t LineControlValue(int parity, int stop_bits, int data_bits) {
  return static_cast<uint8_t>(kParityBits[static_cast<size_t>(parity)] |
                              (stop_bits - 1) << kStopBitsShift | (data_bits - 5));
}

}  // namespace serial
