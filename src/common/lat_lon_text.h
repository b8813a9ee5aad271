#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Degrees and minutes to two decimals, the way the LORAN export reads the
// row texts: "34 05.12" (latitude, always two degree digits) and "118 24.50"
// or "97 45.00" (longitude). South and east carry a leading "-".
std::string LatitudeText(float latitude);
std::string LongitudeText(float longitude);

// Such a text as a pilot reads it, with its hemisphere in place of the
// sign: "47 26.94N", "33 52.10S", "122 18.56W", "8 32.50E". A text that is
// no position stays as it is.
std::string LatitudeWithHemisphere(std::string_view text);
std::string LongitudeWithHemisphere(std::string_view text);

// Decimal degrees from such a text; nullopt when it is not one.
std::optional<float> ParseDegreesText(std::string_view text);

}  // namespace common
