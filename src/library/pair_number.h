#pragma once
// Pair numbers of the airway data files: two bytes c1 c2 giving
// 250 x v(c1) + v(c2). Bytes that a text line cannot carry are escaped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr int kPairNumberBase = 250;
inline constexpr int kPairNumberMax = kPairNumberBase * kPairNumberBase - 1;  // 62499

// Trims blanks from both ends; fewer than two characters left is 0.
std::int32_t DecodePairNumber(std::string_view text);

// False for values outside 0..62499 and for values whose pair would hold a
// blank (a byte value of 32): the decoder trims blanks, so such a value
// cannot be carried.
bool IsWritablePairNumber(int value);

// Two bytes, escapes applied; nullopt when the value is not writable.
std::optional<std::string> EncodePairNumber(int value);

}  // namespace vx::library
