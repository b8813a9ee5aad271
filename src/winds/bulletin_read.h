#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "winds/forecast.h"

namespace winds {

struct ForecastRead {
  Forecast forecast;
  // Lines left out, each "line 12: why".
  std::vector<std::string> problems;
  // Why nothing of the file can be used; empty when it can.
  std::string error;
  bool ok() const { return error.empty(); }
};

// The winds and temperatures aloft forecast as the NWS sends it as text:
// for each bulletin its heading (FBUS31 KWNO 310158, or "(Extracted from
// ...)"), the product line (FD1US1), DATA BASED ON, VALID ... FOR USE ...,
// TEMPS NEG ABV ..., the FT line of the levels and a line a station. Each
// group sits under its level's number in the FT line, so that a station
// whose low levels are blank keeps every group at its own level. A line
// that cannot be decoded is left out and named; a file with no station, or
// with bulletins valid at different times, is refused.
ForecastRead ReadForecast(std::string_view text);

// "FD1US1 VALID 310600Z FOR USE 0200-0900Z": the bulletins' valid period.
std::string ValidityText(const Forecast& forecast);

}  // namespace winds
