#include "fields.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace vx::nav {
namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
constexpr char kUnprintable = '?';
constexpr std::string_view kEndRow = "99";
constexpr std::string_view kVersionWord = "Version";

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes that separate fields, for those looked at one by one.
constexpr std::array<bool, 256> kSpaces = [] {
  std::array<bool, 256> spaces{};
  for (int c = 0; c < 256; ++c) spaces[static_cast<std::size_t>(c)] = IsSpace(static_cast<char>(c));
  return spaces;
}();

// Splitting a line looks at it a block at a time: a bit for each byte that
// separates, then a step for each field's start and end. Looking at a byte
// at a time cost a mispredicted branch at nearly every field's edge.
constexpr std::size_t kBlock = 64;

#if defined(__SSE2__)
constexpr std::size_t kVector = 16;

// The same as kSpaces, for 16 bytes at once.

std::uint64_t SeparatorBits16(const char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const auto is = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const __m128i separators =
      _mm_or_si128(_mm_or_si128(is(' '), is('\t')), _mm_or_si128(is('\r'), is('\n')));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(separators));
}
#endif

// Bit i set where byte i of the size (at most kBlock) at `at` separates
// fields, and every bit from size on, as though the line went on blank.
std::uint64_t SeparatorBits(const char* at, std::size_t size) {
  std::uint64_t bits = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + kVector <= size; i += kVector) bits |= SeparatorBits16(at + i) << i;
#endif
  for (; i < size; ++i) bits |= std::uint64_t{kSpaces[static_cast<unsigned char>(at[i])]} << i;
  if (size < kBlock) bits |= ~std::uint64_t{0} << size;
  return bits;
}

// What the screen shows for each byte: capitals for small letters, the
// printable ASCII as it is, a stand-in for the rest.
constexpr std::array<char, 256> kScreenChars = [] {
  std::array<char, 256> chars{};
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    chars[static_cast<std::size_t>(c)] =
        byte >= 'a' && byte <= 'z'                          ? static_cast<char>(byte - 'a' + 'A')
        : byte >= kFirstPrintable && byte <= kLastPrintable ? byte
                                                            : kUnprintable;
  }
  return chars;
}();

// Numbers of this form, -?digits(.digits)?, with at most this many digits,
// are digits / 10^decimals with both exact in a double, and a division of
// exact values is rounded once: the same double as from_chars gives.
constexpr int kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Digits accumulate unsigned, so that a field too long to be exact wraps
// harmlessly before it is refused. The value comes back through `value`,
// not in an optional: the optional went through memory at every call.
bool ParsePlainDecimal(std::string_view field, double& value) {
  const char* at = field.data();
  const char* const end = at + field.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  const char* const whole = at;
  for (; at != end && IsDigit(*at); ++at) digits = digits * 10 + static_cast<unsigned>(*at - '0');
  const auto whole_digits = at - whole;
  if (whole_digits == 0) return false;
  std::ptrdiff_t decimals = 0;
  if (at != end) {
    if (*at != '.') return false;
    const char* const fraction = ++at;
    for (; at != end && IsDigit(*at); ++at) digits = digits * 10 + static_cast<unsigned>(*at - '0');
    decimals = at - fraction;
    if (decimals == 0 || at != end) return false;
  }
  if (whole_digits + decimals > kExactDigits) return false;
  const double magnitude =
      static_cast<double>(digits) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  return fields;
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* const text = line.data();
  std::size_t start = 0;
  bool in_field = false;
  for (std::size_t block = 0; block < line.size(); block += kBlock) {
    const std::uint64_t separators =
        SeparatorBits(text + block, std::min(kBlock, line.size() - block));
    // Bit i of `before` tells whether the byte before byte i separates: an
    // edge is where the two differ, a field's start and its end in turn.
    const std::uint64_t before = separators << 1 | (in_field ? 0U : 1U);
    for (std::uint64_t edges = separators ^ before; edges != 0; edges &= edges - 1) {
      const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(edges));
      if (!in_field) {
        start = at;
      } else {
        fields.emplace_back(text + start, at - start);
      }
      in_field = !in_field;
    }
  }
  if (in_field) fields.emplace_back(text + start, line.size() - start);
}

std::optional<double> ParseDouble(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0.0;
  if (ParsePlainDecimal(field, value)) return value;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
    return std::nullopt;
  }
  return value;
}

std::string JoinFields(const std::vector<std::string_view>& fields, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < fields.size(); ++i) {
    if (!joined.empty()) joined += ' ';
    joined += fields[i];
  }
  return joined;
}

std::string ScreenText(std::string_view text) {
  std::string screen(text.size(), kUnprintable);
  for (std::size_t i = 0; i < text.size(); ++i)
    screen[i] = kScreenChars[static_cast<unsigned char>(text[i])];
  return screen;
}

std::string ScreenJoined(const std::vector<std::string_view>& fields, std::size_t first,
                         std::size_t end) {
  std::size_t size = 0;
  for (std::size_t i = first; i < end; ++i) size += fields[i].size() + (i > first ? 1 : 0);
  std::string screen;
  screen.reserve(size);
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) screen += ' ';
    for (const char c : fields[i]) screen += kScreenChars[static_cast<unsigned char>(c)];
  }
  return screen;
}

bool IsEndRow(std::string_view line) { return IsEndRow(SplitFields(line)); }

bool IsEndRow(const std::vector<std::string_view>& fields) {
  return fields.size() == 1 && fields[0] == kEndRow;
}

bool IsHeaderRow(const std::vector<std::string_view>& fields) {
  if (fields.size() == 1) return fields[0] == "I" || fields[0] == "A";
  return fields.size() >= 2 && fields[1] == kVersionWord;
}

}  // namespace vx::nav
