#include "fields.h"

#include <array>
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

// Splitting looks at every byte of the input: one table look-up for each.
constexpr std::array<bool, 256> kSpaces = [] {
  std::array<bool, 256> spaces{};
  for (int c = 0; c < 256; ++c) spaces[static_cast<std::size_t>(c)] = IsSpace(static_cast<char>(c));
  return spaces;
}();
bool IsSeparator(char c) { return kSpaces[static_cast<unsigned char>(c)]; }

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
// harmlessly before it is refused.
std::optional<double> ParsePlainDecimal(std::string_view field) {
  const char* at = field.data();
  const char* const end = at + field.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  const char* const whole = at;
  for (; at != end && IsDigit(*at); ++at) digits = digits * 10 + static_cast<unsigned>(*at - '0');
  const auto whole_digits = at - whole;
  if (whole_digits == 0) return std::nullopt;
  std::ptrdiff_t decimals = 0;
  if (at != end) {
    if (*at != '.') return std::nullopt;
    const char* const fraction = ++at;
    for (; at != end && IsDigit(*at); ++at) digits = digits * 10 + static_cast<unsigned>(*at - '0');
    decimals = at - fraction;
    if (decimals == 0 || at != end) return std::nullopt;
  }
  if (whole_digits + decimals > kExactDigits) return std::nullopt;
  const double value =
      static_cast<double>(digits) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return negative ? -value : value;
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  return fields;
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* at = line.data();
  const char* const end = at + line.size();
  for (;;) {
    while (at != end && IsSeparator(*at)) ++at;
    if (at == end) return;
    const char* const start = at;
    while (at != end && !IsSeparator(*at)) ++at;
    fields.emplace_back(start, static_cast<std::size_t>(at - start));
  }
}

std::optional<double> ParseDouble(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (const auto plain = ParsePlainDecimal(field)) return plain;
  double value = 0.0;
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

bool IsEndRow(std::string_view line) { return IsEndRow(SplitFields(line)); }

bool IsEndRow(const std::vector<std::string_view>& fields) {
  return fields.size() == 1 && fields[0] == kEndRow;
}

bool IsHeaderRow(const std::vector<std::string_view>& fields) {
  if (fields.size() == 1) return fields[0] == "I" || fields[0] == "A";
  return fields.size() >= 2 && fields[1] == kVersionWord;
}

}  // namespace vx::nav
