// ParseDouble reads the common plain decimals itself: it must give the very
// double that std::from_chars gives, and refuse what from_chars refuses.
// SplitFields looks at a line a block at a time: it must give the fields a
// byte by byte split gives, wherever they fall against the blocks.

#include "fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <random>

namespace vx::nav {
namespace {

// The reference: the whole field through from_chars, a leading '+' allowed.
std::optional<double> FromChars(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size())
    return std::nullopt;
  return value;
}

void ExpectSameAsFromChars(const std::string& field) {
  const auto expected = FromChars(field);
  const auto got = ParseDouble(field);
  ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << field << '"';
  if (got) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*expected))
        << '"' << field << '"';
  }
}

TEST(ParseDouble, GivesFromCharsDoubleForEveryForm) {
  for (const char* field : {"0",
                            "-0",
                            "-0.0",
                            "+3.25",
                            "5.",
                            ".5",
                            "-.5",
                            "1e5",
                            "1.5E-3",
                            "37.428522",
                            "-122.345497",
                            "000000000000001",
                            "123456789012345",
                            "1234567890123456",
                            "0.000000000000001",
                            "99999999999999.9",
                            "123456789012345678901234567890",
                            "-98765432109876543210.123456789",
                            "0.12345678901234567890123456789",
                            "",
                            "-",
                            "+",
                            "1.2.3",
                            "1-2",
                            "nan",
                            "inf",
                            " 1",
                            "1 ",
                            "0x10",
                            "--1",
                            "+-1"}) {
    ExpectSameAsFromChars(field);
  }
}

TEST(ParseDouble, GivesFromCharsDoubleForRandomDecimals) {
  std::mt19937_64 random(1987);
  for (int i = 0; i < 200000; ++i) {
    const int digits = static_cast<int>(random() % 17) + 1;  // past the exact limit too
    std::string field = random() % 2 ? "-" : "";
    std::string number;
    for (int d = 0; d < digits; ++d) number += static_cast<char>('0' + random() % 10);
    const auto point = random() % (number.size() + 1);
    if (point > 0 && point < number.size()) number.insert(point, ".");
    ExpectSameAsFromChars(field + number);
  }
}

// The reference: blank, tab, CR and LF separate; nothing else does.
std::vector<std::string_view> SplitByteByByte(std::string_view line) {
  const auto separates = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && separates(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !separates(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

TEST(SplitFields, GivesTheFieldsOfAByteByByteSplitForRandomLines) {
  // Separators and bytes that look like them but do not separate.
  const std::string alphabet = std::string(
                                   "  \t\r\n\v\f\x85\xa0"
                                   "ab-9") +
                               '\0';
  std::mt19937_64 random(2013);
  std::vector<std::string_view> fields;
  for (int i = 0; i < 20000; ++i) {
    std::string line(random() % 200, ' ');
    for (auto& c : line) c = alphabet[random() % alphabet.size()];
    // A view into the middle of a longer text: nothing past its end is read as its own.
    const std::string around = "x" + line + "y";
    const std::string_view view = std::string_view(around).substr(1, line.size());
    SplitFields(view, fields);
    ASSERT_EQ(fields, SplitByteByByte(view)) << i;
  }
}

}  // namespace
}  // namespace vx::nav
