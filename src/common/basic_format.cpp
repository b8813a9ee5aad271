#include "common/basic_format.h"

#include <cmath>
#include <cstdio>

namespace common {

long RoundHalfEven(double value) { return std::lrint(value); }

std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  std::string digits = buffer;
  if (digits.find('E') == std::string::npos && digits.find('.') != std::string::npos) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  if (digits == "0" || digits.empty()) negative = false;
  return (negative ? "-" : " ") + digits;
}

std::string PrintedNumber(double value) { return NumberText(value) + " "; }

namespace {

// PRINT USING rounds a half away from zero.
std::string Fixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

std::string RightAlign(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) return "%" + text;
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

std::string UsingWhole(double value, int width) { return RightAlign(Fixed(value, 0), width); }

std::string UsingTenths(double value, int width) { return RightAlign(Fixed(value, 1), width); }

std::string UsingText(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

std::string SpacedTitle(std::string_view title) {
  std::string out;
  bool word_break = false;
  for (char c : title) {
    if (c == ' ') {
      word_break = !out.empty();
      continue;
    }
    if (!out.empty()) out += word_break ? "   " : " ";
    word_break = false;
    out += c;
  }
  return out;
}

}  // namespace common
