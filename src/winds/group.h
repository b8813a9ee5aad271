#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "winds/forecast.h"

namespace winds {

// One group of a station's line at a level: DDff (tens of degrees, knots),
// DDff+TT or DDff-TT, or DDffTT above the level from which the temperatures
// are all negative and the sign is left out. 9900 is light and variable;
// DD 51..86 stands for 100 knots more and 500 degrees less (7319: 230 at
// 119). 3000 ft and below have no temperature. Nullopt with the reason for
// a group the product cannot have.
std::optional<LevelForecast> DecodeGroup(std::string_view group, int altitude_ft,
                                         int temps_negative_above, std::string& error);

}  // namespace winds
