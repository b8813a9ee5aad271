#include "airway_network/airway_name.h"

#include <cctype>
#include <charconv>

namespace airway_network {

std::string AirwayName(const Airway& airway) {
  return (airway.kind == AirwayKind::kVictor ? "V" : "J") + std::to_string(airway.number);
}

std::optional<Airway> ParseAirwayName(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (letter != 'V' && letter != 'J') return std::nullopt;
  std::string_view digits = word.substr(1);
  int number = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
  return Airway{letter == 'V' ? AirwayKind::kVictor : AirwayKind::kJet, number};
}

}  // namespace airway_network
