#include "navlog/log_format.h"

#include <cmath>
#include <cstdio>

namespace navlog {

std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string Whole(double v) { return std::to_string(static_cast<long>(std::nearbyint(v))); }

std::string Degrees(int d) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", d);
  return text;
}

std::string Signed(int d) { return d > 0 ? "+" + std::to_string(d) : std::to_string(d); }

}  // namespace navlog
