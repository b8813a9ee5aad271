#pragma once
#include <cstdint>

namespace pc::uart {

// The 8250's registers, counted from the port's base address.
constexpr uint16_t kData = 0;  // receive buffer / transmit holding
constexpr uint16_t kInterruptEnable = 1;
constexpr uint16_t kDivisorLow = 0;   // while DLAB is set
constexpr uint16_t kDivisorHigh = 1;  // while DLAB is set
constexpr uint16_t kInterruptId = 2;  // read only
constexpr uint16_t kLineControl = 3;
constexpr uint16_t kModemControl = 4;
constexpr uint16_t kLineStatus = 5;
constexpr uint16_t kModemStatus = 6;
constexpr uint16_t kRegisterCount = 7;

// Interrupt enable bits.
constexpr uint8_t kEnableReceivedData = 0x01;
constexpr uint8_t kEnableTransmitterEmpty = 0x02;
constexpr uint8_t kEnableLineStatus = 0x04;
constexpr uint8_t kEnableModemStatus = 0x08;
constexpr uint8_t kEnableAll = 0x0F;

// Interrupt identification values, highest priority first.
constexpr uint8_t kIdNonePending = 0x01;
constexpr uint8_t kIdLineStatus = 0x06;
constexpr uint8_t kIdReceivedData = 0x04;
constexpr uint8_t kIdTransmitterEmpty = 0x02;
constexpr uint8_t kIdModemStatus = 0x00;
// Bits an 8250 always reads as zero; anything else there is not an 8250.
constexpr uint8_t kIdUnusedBits = 0xF8;

// Line control.
constexpr uint8_t kWordLengthMask = 0x03;  // data bits - 5
constexpr uint8_t kTwoStopBits = 0x04;
constexpr uint8_t kParityEnable = 0x08;
constexpr uint8_t kEvenParity = 0x10;
constexpr uint8_t kStickParity = 0x20;
constexpr uint8_t kSetBreak = 0x40;
constexpr uint8_t kDlab = 0x80;

// Modem control.
constexpr uint8_t kDtr = 0x01;
constexpr uint8_t kRts = 0x02;
constexpr uint8_t kOut1 = 0x04;
constexpr uint8_t kOut2 = 0x08;  // on the PC: connects the interrupt line
constexpr uint8_t kLoop = 0x10;

// Line status.
constexpr uint8_t kDataReady = 0x01;
constexpr uint8_t kOverrunError = 0x02;
constexpr uint8_t kParityError = 0x04;
constexpr uint8_t kFramingError = 0x08;
constexpr uint8_t kBreakInterrupt = 0x10;
constexpr uint8_t kHoldingEmpty = 0x20;
constexpr uint8_t kTransmitterEmpty = 0x40;
constexpr uint8_t kLineErrors = kOverrunError | kParityError | kFramingError | kBreakInterrupt;

// Modem status: changes in the low nibble, the lines themselves in the high.
constexpr uint8_t kDeltaCts = 0x01;
constexpr uint8_t kDeltaDsr = 0x02;
constexpr uint8_t kTrailingEdgeRi = 0x04;
constexpr uint8_t kDeltaDcd = 0x08;
constexpr uint8_t kCts = 0x10;
constexpr uint8_t kDsr = 0x20;
constexpr uint8_t kRi = 0x40;
constexpr uint8_t kDcd = 0x80;
constexpr uint8_t kModemLines = kCts | kDsr | kRi | kDcd;

// The baud rate generator's clock: 1.8432 MHz divided by 16.
constexpr int kDivisorClock = 115200;

}  // namespace pc::uart
