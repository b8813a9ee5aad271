#pragma once
#include <cstdint>
#include <optional>

namespace serial {

// Baud codes: rates up to 19,200 as themselves, the three above the 16-bit
// signed range as their hundreds, negated (-384, -576, -1152).
std::optional<uint16_t> DivisorForBaudCode(int baud_code);

// Parity 0 none, 1 odd, 2 even, 3 mark, 4 space; 1 or 2 stop bits; 5 to 8
// data bits. Each is compared as an unsigned 16-bit number.
bool ValidParity(int parity);
bool ValidStopBits(int stop_bits);
bool ValidDataBits(int data_bits);
// The line control register value for valid settings (DLAB clear).
uint8_t LineControlValue(int parity, int stop_bits, int data_bits);

}  // namespace serial
