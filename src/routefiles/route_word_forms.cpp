#include "routefiles/route_word_forms.h"

#include <cctype>
#include <cmath>

#include "common/text.h"

namespace routefiles {

namespace {

constexpr double kKnotsPerKmh = 1 / 1.852;
constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr int kFeetPerFlightLevel = 100;
constexpr int kMetresPerStep = 10;  // S and M levels count tens of metres
constexpr int kDegreesAround = 360;
constexpr size_t kShortestStation = 2, kLongestStation = 5;
constexpr size_t kRadialDistanceDigits = 6;

bool Letters(std::string_view text) {
  for (char c : text)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return !text.empty();
}

// The speed part and what follows it; nullopt when the word does not begin
// with one.
std::optional<std::pair<std::optional<int>, std::string_view>> ReadSpeed(std::string_view w) {
  if (w.size() >= 5 && (w[0] == 'N' || w[0] == 'K') && IsDigits(w.substr(1, 4))) {
    int value = DigitsValue(w.substr(1, 4));
    int knots = w[0] == 'N' ? value : static_cast<int>(std::lround(value * kKnotsPerKmh));
    return std::pair{std::optional<int>(knots), w.substr(5)};
  }
  if (w.size() >= 4 && w[0] == 'M' && IsDigits(w.substr(1, 3)))
    return std::pair{std::optional<int>(), w.substr(4)};
  return std::nullopt;
}

// The level part, which must be all that is left: feet, or none for VFR.
std::optional<std::optional<int>> ReadLevel(std::string_view w) {
  if (w == "VFR") return std::optional<int>();
  if (w.size() == 4 && (w[0] == 'F' || w[0] == 'A') && IsDigits(w.substr(1)))
    return std::optional<int>(DigitsValue(w.substr(1)) * kFeetPerFlightLevel);
  if (w.size() == 5 && (w[0] == 'S' || w[0] == 'M') && IsDigits(w.substr(1)))
    return std::optional<int>(
        static_cast<int>(std::lround(DigitsValue(w.substr(1)) * kMetresPerStep * kFeetPerMetre)));
  return std::nullopt;
}

bool IsRunway(std::string_view text) {
  size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits < 1 || digits > 2 || DigitsValue(text.substr(0, digits)) > 36) return false;
  std::string_view side = text.substr(digits);
  return side.empty() || side == "L" || side == "R" || side == "C";
}

}  // namespace

bool IsDigits(std::string_view text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !text.empty();
}

int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::optional<SpeedLevel> ParseSpeedLevel(std::string_view word) {
  std::string w = common::Upper(word);
  auto speed = ReadSpeed(w);
  if (!speed) return std::nullopt;
  auto level = ReadLevel(speed->second);
  if (!level) return std::nullopt;
  return SpeedLevel{w, speed->first, *level};
}

std::optional<PointSuffix> SplitPointSuffix(std::string_view word) {
  size_t slash = word.find('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  std::string point = common::Upper(word.substr(0, slash));
  std::string suffix = common::Upper(word.substr(slash + 1));
  if (IsRunway(suffix)) return PointSuffix{point, suffix, std::nullopt};
  if (std::optional<SpeedLevel> group = ParseSpeedLevel(suffix))
    return PointSuffix{point, "", group};
  return std::nullopt;
}

std::optional<RadialDistance> ParseRadialDistance(std::string_view word) {
  std::string w = common::Upper(word);
  if (w.size() < kShortestStation + kRadialDistanceDigits ||
      w.size() > kLongestStation + kRadialDistanceDigits)
    return std::nullopt;
  size_t split = w.size() - kRadialDistanceDigits;
  std::string_view station = std::string_view(w).substr(0, split);
  std::string_view digits = std::string_view(w).substr(split);
  if (!Letters(station) || !IsDigits(digits)) return std::nullopt;
  int radial = DigitsValue(digits.substr(0, 3)), distance = DigitsValue(digits.substr(3));
  if (radial > kDegreesAround || distance == 0) return std::nullopt;
  return RadialDistance{std::string(station), radial, distance};
}

bool HasProcedureForm(std::string_view word) {
  std::string w = common::Upper(word);
  size_t letters = 0;
  while (letters < w.size() && std::isalpha(static_cast<unsigned char>(w[letters]))) ++letters;
  if (letters < 3 || letters > 6 || letters >= w.size()) return false;
  std::string_view rest = std::string_view(w).substr(letters);
  if (!std::isdigit(static_cast<unsigned char>(rest[0]))) return false;
  rest.remove_prefix(1);
  return rest.empty() || (rest.size() == 1 && Letters(rest));
}

}  // namespace routefiles
