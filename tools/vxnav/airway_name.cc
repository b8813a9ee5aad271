#include "airway_name.h"

#include "fields.h"

namespace vx::nav {
namespace {

constexpr char kVictorLetter = 'V';
constexpr char kJetLetter = 'J';

}  // namespace

std::optional<AirwayId> ParseAirwayName(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  AirwayId id;
  if (name.front() == kVictorLetter) {
    id.kind_ = AirwayKind::kVictor;
  } else if (name.front() == kJetLetter) {
    id.kind_ = AirwayKind::kJet;
  } else {
    return std::nullopt;
  }
  const auto digits = name.substr(1);
  if (digits.front() < '0' || digits.front() > '9') return std::nullopt;  // no sign
  const auto number = ParseInt(digits);
  if (!number || *number < 1) return std::nullopt;
  id.number_ = *number;
  return id;
}

}  // namespace vx::nav
