#include "library/pair_number.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vx::library {
namespace {

constexpr char kBlankByte = ' ';
constexpr int kBlankValue = 32;
constexpr unsigned char kZeroEscape = 250;

// File byte -> value for the six bytes a text line cannot hold:
// NUL, line feed, carriage return, end-of-file mark, double quote, comma.
constexpr std::array<std::pair<unsigned char, unsigned char>, 6> kEscapes{{
    {250, 0},
    {251, 10},
    {252, 13},
    {253, 26},
    {254, 34},
    {255, 44},
}};

int ValueOfByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  for (const auto& [escape, value] : kEscapes) {
    if (code == escape) return value;
  }
  return code;
}

char ByteOfValue(int value) {
  for (const auto& [escape, escaped_value] : kEscapes) {
    if (value == escaped_value) return static_cast<char>(escape);
  }
  return static_cast<char>(value);
}

}  // namespace

std::int32_t DecodePairNumber(std::string_view text) {
  const auto first = text.find_first_not_of(kBlankByte);
  if (first == std::string_view::npos) {
    text = {};
  } else {
    text = text.substr(first, text.find_last_not_of(kBlankByte) - first + 1);
  }
  std::string pair(text);
  if (pair.size() < 2) pair = std::string(2, static_cast<char>(kZeroEscape));
  // The first two characters are unescaped; the low part is taken from the
  // last character, which is the second one for every pair the files hold.
  std::array<int, 2> values{ValueOfByte(pair[0]), ValueOfByte(pair[1])};
  const int low = pair.size() == 2 ? values[1] : static_cast<unsigned char>(pair.back());
  return kPairNumberBase * values[0] + low;
}

bool IsWritablePairNumber(int value) {
  if (value < 0 || value > kPairNumberMax) return false;
  return value / kPairNumberBase != kBlankValue && value % kPairNumberBase != kBlankValue;
}

std::optional<std::string> EncodePairNumber(int value) {
  if (!IsWritablePairNumber(value)) return std::nullopt;
  std::string pair(2, '\0');
  pair[0] = ByteOfValue(value / kPairNumberBase);
  pair[1] = ByteOfValue(value % kPairNumberBase);
  return pair;
}

}  // namespace vx::library
