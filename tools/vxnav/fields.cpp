#include "fields.h"

#include <charconv>

namespace vx::nav {
namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
constexpr char kUnprintable = '?';
constexpr std::string_view kEndRow = "99";
constexpr std::string_view kVersionWord = "Version";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  return fields;
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsSpace(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
}

std::optional<double> ParseDouble(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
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
  std::string screen;
  screen.reserve(text.size());
  for (char c : text) {
    if (c >= 'a' && c <= 'z') {
      screen += static_cast<char>(c - 'a' + 'A');
    } else if (c >= kFirstPrintable && c <= kLastPrintable) {
      screen += c;
    } else {
      screen += kUnprintable;
    }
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
