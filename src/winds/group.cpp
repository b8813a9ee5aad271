#include "winds/group.h"

#include <cctype>

namespace winds {

namespace {

constexpr int kNoTemperatureAtOrBelow = 3000;
constexpr int kLightAndVariable = 99;
constexpr int kFastOffset = 50;  // added to the direction code of 100 knots or more
constexpr int kFastSpeed = 100;
constexpr int kLastDirection = 36;
constexpr size_t kWindLength = 4;
constexpr size_t kSignedLength = 7;
constexpr size_t kUnsignedLength = 6;

bool Digits(std::string_view text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !text.empty();
}

int TwoDigits(std::string_view text, size_t at) {
  return (text[at] - '0') * 10 + text[at + 1] - '0';
}

}  // namespace

std::optional<LevelForecast> DecodeGroup(std::string_view group, int altitude_ft,
                                         int temps_negative_above, std::string& error) {
  auto refuse = [&](const std::string& why) -> std::optional<LevelForecast> {
    error = std::string(group) + " at " + std::to_string(altitude_ft) + ": " + why;
    return std::nullopt;
  };
  if (group.size() < kWindLength || !Digits(group.substr(0, kWindLength)))
    return refuse("not a wind group (DDff)");
  LevelForecast level;
  int code = TwoDigits(group, 0), speed = TwoDigits(group, 2);
  if (code == kLightAndVariable) {
    if (speed != 0) return refuse("direction 99 is light and variable, 9900 alone");
    level.light_and_variable = true;
  } else if (code >= 1 && code <= kLastDirection) {
    level.direction = code * 10;
    level.speed = speed;
  } else if (code > kFastOffset && code <= kFastOffset + kLastDirection) {
    level.direction = (code - kFastOffset) * 10;
    level.speed = speed + kFastSpeed;
  } else {
    return refuse("no direction " + std::to_string(code) + " (01-36, 51-86 or 99)");
  }

  std::string_view temperature = group.substr(kWindLength);
  if (temperature.empty()) return level;
  if (altitude_ft <= kNoTemperatureAtOrBelow)
    return refuse("no temperature is forecast at " + std::to_string(altitude_ft) + " ft");
  if (group.size() == kSignedLength && (temperature[0] == '+' || temperature[0] == '-') &&
      Digits(temperature.substr(1))) {
    int degrees = TwoDigits(temperature, 1);
    level.temperature_c = temperature[0] == '-' ? -degrees : degrees;
    return level;
  }
  if (group.size() == kUnsignedLength && Digits(temperature)) {
    if (altitude_ft <= temps_negative_above)
      return refuse("a temperature without its sign at or below " +
                    std::to_string(temps_negative_above) + " ft");
    level.temperature_c = -TwoDigits(temperature, 0);
    return level;
  }
  return refuse("not a temperature (+TT, -TT, or TT above " + std::to_string(temps_negative_above) +
                " ft)");
}

}  // namespace winds
