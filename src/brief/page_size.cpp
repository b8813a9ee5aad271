#include <cctype>

#include "brief/briefing.h"

namespace brief {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;

}  // namespace

std::optional<PageSize> ParsePageSize(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "letter") return PageSize::kLetter;
  if (lower == "a4") return PageSize::kA4;
  if (lower == "a5") return PageSize::kA5;
  if (lower == "kneeboard") return PageSize::kKneeboard;
  return std::nullopt;
}

PageDimensions DimensionsOf(PageSize size) {
  switch (size) {
    case PageSize::kLetter:
      return {8.5 * kPointsPerInch, 11 * kPointsPerInch};
    case PageSize::kA4:
      return {210 * kPointsPerMm, 297 * kPointsPerMm};
    case PageSize::kA5:
      return {148 * kPointsPerMm, 210 * kPointsPerMm};
    case PageSize::kKneeboard:
      break;
  }
  return {5.5 * kPointsPerInch, 8.5 * kPointsPerInch};
}

}  // namespace brief
