#include "loran/report_lines.h"

#include <cmath>
#include <cstdio>

#include "common/basic_format.h"
#include "loran/basic_value.h"
#include "loran/receiver_commands.h"

namespace loran {

namespace {

constexpr int kRuleWidth = 79;
constexpr std::string_view kIndent = "          ";

// Columns of RouteText and the width each takes on the report.
constexpr int kNameColumn = 1, kNameFieldWidth = 14;
constexpr int kCityColumn = 5, kCityWidth = 12;
constexpr int kStateColumn = 8, kStateWidth = 4;
constexpr int kLatitudeColumn = 2, kLatitudeWidth = 10;
constexpr int kLongitudeColumn = 3, kLongitudeWidth = 11;
// Two-digit degrees are moved one column right to line up with three.
constexpr double kThreeDigitDegrees = 100;
// One-digit numbers get a blank more so every number ends in column 6.
constexpr int kTwoDigitNumber = 10;

std::string TwoDigitField(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

}  // namespace

std::string ReportTitleLine(const pc::DosDate& date, int page) {
  std::string when =
      TwoDigitField(date.month) + "-" + TwoDigitField(date.day) + "-" + std::to_string(date.year);
  return std::string(kIndent) + "VENTROLUX LORAN PROGRAMMING" + "   ---   " + when +
         "   ---   Page" + common::NumberText(page);
}

std::string ReportOwnerLine(std::string_view owner) {
  if (owner.empty()) return "";
  return std::string(kIndent) + std::string(owner);
}

std::string ReportRuleLine() { return std::string(kRuleWidth, '-'); }

std::string ReportWaypointLine(
    const std::array<std::string, common::WorksheetState::kRouteColumns + 1>& texts, int number) {
  std::string longitude = common::UsingText(texts[kLongitudeColumn], kLongitudeWidth);
  if (std::fabs(BasicValue(longitude)) < kThreeDigitDegrees)
    longitude = common::UsingText(" " + longitude, kLongitudeWidth);
  std::string line = "   " + common::NumberText(number) + "  " +
                     common::UsingText(texts[kNameColumn], kNameFieldWidth) +
                     common::UsingText(texts[kCityColumn], kCityWidth) +
                     common::UsingText(texts[kStateColumn], kStateWidth) +
                     common::UsingText(texts[kLatitudeColumn], kLatitudeWidth) + longitude;
  if (number < kTwoDigitNumber) line = " " + line;
  return line;
}

std::string ReportRouteLine(int route, const std::array<int, kPositions + 1>& numbers) {
  std::string line = "Route" + common::NumberText(route) + ": ";
  for (int p = 1; p <= kPositions; ++p) line += " " + TwoDigits(numbers[static_cast<size_t>(p)]);
  return line;
}

}  // namespace loran
