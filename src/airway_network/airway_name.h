#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace airway_network {

enum class AirwayKind { kVictor, kJet };

// Victor airways before Jet routes, then by number.
struct Airway {
  AirwayKind kind = AirwayKind::kVictor;
  int number = 0;  // 23 for V23
  bool operator==(const Airway&) const = default;
  auto operator<=>(const Airway&) const = default;
};

// "V23", "J45".
std::string AirwayName(const Airway& airway);
// V23, J45 (letters without case); nullopt for any other word ("DCT").
std::optional<Airway> ParseAirwayName(std::string_view word);

}  // namespace airway_network
