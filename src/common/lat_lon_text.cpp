#include "common/lat_lon_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace common {

namespace {

constexpr long kHundredthsPerDegree = 60 * 100;
// No position lies beyond this; a damaged record's number is held to it so
// the text stays a text.
constexpr double kLargestDegrees = 999;
constexpr double kMinutesPerDegree = 60.0;

// Rounded to a hundredth of a minute first, so 59.999 minutes becomes the
// next whole degree rather than "60.00".
std::string DegreesText(float value, const char* degree_format) {
  double magnitude = std::min(std::fabs(static_cast<double>(value)), kLargestDegrees);
  long hundredths = std::lround(magnitude * kHundredthsPerDegree);
  long degrees = hundredths / kHundredthsPerDegree;
  long rest = hundredths % kHundredthsPerDegree;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, degree_format, degrees);
  std::string text = (value < 0 && hundredths > 0 ? "-" : "") + std::string(buffer);
  std::snprintf(buffer, sizeof buffer, " %02ld.%02ld", rest / 100, rest % 100);
  return text + buffer;
}

}  // namespace

std::string LatitudeText(float latitude) { return DegreesText(latitude, "%02ld"); }

std::string LongitudeText(float longitude) { return DegreesText(longitude, "%ld"); }

std::optional<float> ParseDegreesText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t space = text.find(' ');
  if (space == std::string_view::npos || space == 0) return std::nullopt;
  std::string_view degrees = text.substr(0, space);
  std::string_view minutes = text.substr(space + 1);
  double whole = 0;
  for (char c : degrees) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    whole = whole * 10 + (c - '0');
  }
  double fraction = 0, scale = 0;
  bool any_digit = false;
  for (char c : minutes) {
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      any_digit = true;
      if (scale == 0) {
        fraction = fraction * 10 + (c - '0');
      } else {
        scale /= 10;
        fraction += (c - '0') * scale;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!any_digit || fraction >= kMinutesPerDegree) return std::nullopt;
  double value = whole + fraction / kMinutesPerDegree;
  return static_cast<float>(negative ? -value : value);
}

namespace {
std::string WithHemisphere(std::string_view text, char positive, char negative) {
  if (!ParseDegreesText(text)) return std::string(text);
  while (text.front() == ' ') text.remove_prefix(1);
  while (text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '-') return std::string(text.substr(1)) + negative;
  return std::string(text) + positive;
}
}  // namespace

std::string LatitudeWithHemisphere(std::string_view text) { return WithHemisphere(text, 'N', 'S'); }
std::string LongitudeWithHemisphere(std::string_view text) {
  return WithHemisphere(text, 'W', 'E');
}

}  // namespace common
