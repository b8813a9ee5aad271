#pragma once
#include <string_view>

namespace loran {

// The numeric value of a text as BASIC's VAL reads it: blanks are skipped
// wherever they stand, then an optional sign, digits and at most one decimal
// point; reading stops at the first other character. No digits: 0.
double BasicValue(std::string_view text);

}  // namespace loran
