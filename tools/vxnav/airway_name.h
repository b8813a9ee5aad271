#pragma once
// Which airways vxnav imports: Victor airways "V23" and Jet routes "J45".

#include <compare>
#include <optional>
#include <string_view>

namespace vx::nav {

enum class AirwayKind { kVictor, kJet };

struct AirwayId {
  AirwayKind kind_ = AirwayKind::kVictor;
  int number_ = 0;
  auto operator<=>(const AirwayId&) const = default;
};

// "V23" -> Victor 23, "J45" -> Jet 45; anything else (T, Q, R routes,
// "V23A") is not imported.
std::optional<AirwayId> ParseAirwayName(std::string_view name);

}  // namespace vx::nav
