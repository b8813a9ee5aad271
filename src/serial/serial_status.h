#pragma once

namespace serial {

// What every driver operation reports: 0 when done, else the error code
// negated.
namespace status {
constexpr int kDone = 0;
constexpr int kBadPort = -1;  // not 1 or 2, no base address, or buffers made while open
constexpr int kBadBaud = -2;
constexpr int kBadParity = -3;
constexpr int kBadStopBits = -4;
constexpr int kBadDataBits = -5;
constexpr int kNoBuffers = -6;  // the rings have not been made
constexpr int kNotOpen = -7;
constexpr int kNoRoom = -8;  // the text does not fit in the transmit ring
constexpr int kNoUart = -9;
constexpr int kNeverOpened = -13;  // modem-control change on a port never opened
constexpr int kBadSplit = -19;
}  // namespace status

}  // namespace serial
