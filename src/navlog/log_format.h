#pragma once
#include <optional>
#include <string>

namespace navlog {

// How the log writes its numbers, wherever it is shown.
std::string OneDecimal(double v);  // "35.6"
std::string Whole(double v);       // "118", to the nearest
std::string Degrees(int d);        // "007"
std::string Signed(int d);         // "+3", "-4", "0"

// The formatted value, or the blank of the log.
template <typename T, typename F>
std::string Or(const std::optional<T>& v, F format, const std::string& blank = "") {
  return v ? format(*v) : blank;
}

}  // namespace navlog
