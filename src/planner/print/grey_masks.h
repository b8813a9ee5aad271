#pragma once
#include <array>
#include <cstdint>

namespace planner {

// The grey masks of a dithered dump: one row of masks for each screen row,
// taken in turn; in a row, one mask byte a plane (or, on a 4-colour screen,
// byte 0 for colour 1 and byte 1 for colour 2).
constexpr int kMaskRows = 4;
using MaskRow = std::array<uint8_t, 4>;
constexpr std::array<MaskRow, kMaskRows> kGreyMasks{{
    {0x01, 0x54, 0xEE, 0x00},
    {0x10, 0x2A, 0xDD, 0x00},
    {0x04, 0x15, 0xBB, 0x40},
    {0x40, 0x8A, 0x77, 0x00},
}};
// Without dithering every pixel that is not 0 prints.
constexpr MaskRow kNoMask{0xFF, 0xFF, 0xFF, 0xFF};

// The row of masks the dump starts with; it counts down from there.
constexpr int kFirstMaskRow = 3;
inline int MaskRowAfter(int steps) { return kFirstMaskRow - steps % kMaskRows; }

}  // namespace planner
