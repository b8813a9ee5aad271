#include "navlog/navlog_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "navlog/log_format.h"
#include "navlog/navlog_columns.h"

namespace navlog {

namespace {

constexpr size_t kPageWidth = 80;
// Between the last column before a note and the note.
constexpr size_t kNoteGap = 2;
constexpr bool kOnPaper = true;

// Names are cut to their column; a number wider than its column is shown
// whole and pushes the rest of the line along.
std::string Aligned(const std::string& text, size_t width, NavLogColumn::Align align) {
  std::string t = align == NavLogColumn::Align::kLeft ? text.substr(0, width) : text;
  width = std::max(width, t.size());
  std::string pad(width - t.size(), ' ');
  return align == NavLogColumn::Align::kLeft ? t + pad : pad + t;
}

std::string HoursMinutes(double minutes) {
  long whole = std::lround(minutes);
  return std::to_string(whole / 60) + " h " + std::to_string(whole % 60) + " min";
}

std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The text lines of one leg (or of the heading, with the headings as the
// cells and no note), column by column as the description places them.
std::vector<std::string> ColumnLines(const std::vector<std::string>& cells, const std::string& note,
                                     bool paper) {
  const std::vector<NavLogColumn>& columns = NavLogColumns();
  std::vector<std::string> lines(kNavLogLinesPerLeg);
  std::vector<bool> noted(kNavLogLinesPerLeg, false);
  for (size_t i = 0; i < columns.size(); ++i) {
    const NavLogColumn& c = columns[i];
    std::string& line = lines[static_cast<size_t>(c.line)];
    if (noted[static_cast<size_t>(c.line)] || (c.paper_only && !paper)) continue;
    if (c.yields_to_note && !note.empty()) {
      line += std::string(kNoteGap, ' ') + note;
      noted[static_cast<size_t>(c.line)] = true;
      continue;
    }
    line += std::string(c.gap, ' ') + Aligned(cells[i], c.width, c.align);
  }
  for (std::string& line : lines) line = TrimRight(line);
  return lines;
}

}  // namespace

std::string VariationText(int east_degrees) {
  if (east_degrees == 0) return "0";
  return std::to_string(std::abs(east_degrees)) + (east_degrees > 0 ? "E" : "W");
}

std::vector<std::string> NavLogHeadingLines(bool paper) {
  std::vector<std::string> headings;
  for (const NavLogColumn& column : NavLogColumns()) headings.push_back(column.heading);
  return ColumnLines(headings, "", paper);
}

std::vector<std::string> NavLogLegLines(const NavLogLeg& leg, bool paper) {
  return ColumnLines(NavLogCells(leg), LegNote(leg), paper);
}

std::string NavLogSettingsLine(const NavLog& log) {
  const NavlogSettings& s = log.settings;
  std::string tas = s.true_airspeed > 0 ? std::to_string(s.true_airspeed) + " kt" : "none";
  return "TAS " + tas + ", wind " + WindText(s.wind) + ", burn " + OneDecimal(s.fuel_per_hour) +
         "/h, on board " + OneDecimal(s.fuel_on_board) + ", reserve " +
         std::to_string(s.reserve_minutes) + " min, " + FlightDateText(log.date);
}

std::string NavLogForecastLine(const NavLog& log) {
  if (!log.forecast) return "";
  return "Winds aloft " + log.forecast->validity + ", " + std::to_string(log.forecast->stations) +
         (log.forecast->stations == 1 ? " station" : " stations");
}

std::string NavLogCruiseLine(const NavLog& log) {
  const NavlogSettings& s = log.settings;
  std::string altitude = s.altitude_ft ? AltitudeText(*s.altitude_ft) + " ft" : "none";
  if (s.altitude_ft && *s.altitude_ft >= kFlightLevelsFrom) altitude = AltitudeText(*s.altitude_ft);
  std::string departure = s.departure ? ClockText(*s.departure) + "Z" : "none";
  return "Cruise " + altitude + " " + FlightRulesText(s.rules) + ", departure " + departure;
}

std::string ArrivalText(int eta) {
  std::string text = ClockText(eta) + "Z";
  int days = eta / kMinutesPerDay;
  if (days > 0) text += " +" + std::to_string(days);
  return text;
}

std::vector<std::string> NavLogTotalLines(const NavLog& log) {
  std::string time = log.total_minutes ? HoursMinutes(*log.total_minutes) + " (" +
                                             OneDecimal(*log.total_minutes) + " min)"
                                       : "time ---";
  std::string fuel = log.total_fuel ? "fuel " + OneDecimal(*log.total_fuel) : "fuel ---";
  std::string total = "Total " + OneDecimal(log.total_distance) + " nm, " + time + ", " + fuel;
  if (log.arrival) total += ", arrival " + ArrivalText(*log.arrival);
  std::vector<std::string> lines = {total};
  if (log.fuel_at_destination) {
    lines.push_back("Fuel on board " + OneDecimal(log.settings.fuel_on_board) +
                    ", at the destination " + OneDecimal(*log.fuel_at_destination) + "; reserve " +
                    std::to_string(log.settings.reserve_minutes) + " min = " +
                    OneDecimal(log.reserve_fuel) + (*log.reserve_kept ? ": kept" : ": NOT KEPT"));
  }
  return lines;
}

std::string NavLogWindsLine(const NavLog& log) {
  const NavlogSettings& s = log.settings;
  std::string line = s.wind.speed == 0
                         ? "Winds: calm for the route (none set)"
                         : "Winds: " + WindText(s.wind) + " for the route, as the pilot set it";
  // With a forecast the legs take its winds, the route's only where it
  // has none for them.
  if (log.forecast)
    line = "Winds: from the forecast (" + NavLogForecastLine(log) + "); elsewhere " +
           (s.wind.speed == 0 ? std::string("calm") : WindText(s.wind)) + " for the route";
  std::string own;
  for (const LegSetting& leg : s.legs)
    if (leg.wind)
      own += (own.empty() ? "" : ", ") + std::to_string(leg.number) + " " + leg.label + " " +
             WindText(*leg.wind);
  return own.empty() ? line : line + "; legs of their own: " + own;
}

std::vector<std::string> NavLogWarnings(const NavLog& log) {
  std::vector<std::string> lines;
  if (log.date_outside_model)
    lines.push_back("Warning: " + FlightDateText(log.date) +
                    " is outside WMM2025, 2025.0 to 2030.0: variation extrapolated");
  if (log.settings.true_airspeed <= 0 && !log.legs.empty())
    lines.push_back("No true airspeed: set it (tas) for headings, times and fuel");
  if (log.forecast && log.forecast->legs_without_altitude)
    lines.push_back("No cruise altitude: the route's wind, not the winds aloft forecast");
  if (log.forecast && log.forecast->departure_in_use == false) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d%02dZ", *log.forecast->departure_minute / 60,
                  *log.forecast->departure_minute % 60);
    lines.push_back(std::string("Warning: departure ") + time +
                    " is outside the winds aloft forecast's " + log.forecast->validity);
  }
  for (const NavLogLeg& leg : log.legs)
    if (leg.no_forecast_near)
      lines.push_back("Leg " + std::to_string(leg.number) +
                      ": no winds aloft station within 400 nm: the route's wind");
  for (const NavLogLeg& leg : log.legs)
    if (leg.outcome && *leg.outcome != WindSolution::Outcome::kFlown)
      lines.push_back("Leg " + std::to_string(leg.number) + ": " + LegNote(leg) +
                      "; no time or fuel from there on");
  for (const NavLogLeg& leg : log.legs) {
    std::string number = "leg " + std::to_string(leg.number);
    if (leg.below_mea)
      lines.push_back(number + " " + leg.from_ident + "-" + leg.to_ident + ": " +
                      AltitudeText(*leg.altitude_ft) + " below MEA " +
                      std::to_string(leg.airway->mea_ft));
    if (!leg.altitude_problem.empty()) lines.push_back(number + ": " + leg.altitude_problem);
  }
  std::string dropped = DroppedLegsNote(log.dropped);
  if (!dropped.empty()) lines.push_back(dropped);
  return lines;
}

std::string NavLogTable(const NavLog& log) {
  std::string out = NavLogSettingsLine(log) + "\n" + NavLogCruiseLine(log) + "\n";
  if (log.forecast) out += NavLogForecastLine(log) + "\n";
  out += "\n";
  for (const std::string& line : NavLogHeadingLines()) out += line + "\n";
  for (const NavLogLeg& leg : log.legs)
    for (const std::string& line : NavLogLegLines(leg)) out += line + "\n";
  out += "\n";
  for (const std::string& line : NavLogTotalLines(log)) out += line + "\n";
  for (const std::string& line : NavLogWarnings(log)) out += line + "\n";
  return out;
}

namespace {

// A line longer than the paper, broken at the last blank that fits (a word
// longer than a line cut), the rest indented: a printer would otherwise
// run it on where it likes, past the page's count of lines.
constexpr size_t kContinuedIndent = 2;
std::vector<std::string> PaperLines(std::string line) {
  std::vector<std::string> out;
  while (line.size() > kPageWidth) {
    size_t cut = line.rfind(' ', kPageWidth);
    if (cut == std::string::npos || cut <= kContinuedIndent) cut = kPageWidth;
    out.push_back(line.substr(0, cut));
    size_t rest = line.find_first_not_of(' ', cut);
    line =
        std::string(kContinuedIndent, ' ') + (rest == std::string::npos ? "" : line.substr(rest));
  }
  out.push_back(line);
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> NavLogPages(const NavLog& log, const std::string& title,
                                                  int lines_per_page) {
  std::vector<std::string> totals = {""};
  for (const std::string& line : NavLogTotalLines(log)) totals.push_back(line);
  std::vector<std::string> warnings;
  for (const std::string& warning : NavLogWarnings(log))
    for (const std::string& line : PaperLines(warning)) warnings.push_back(line);
  std::vector<std::vector<std::string>> pages;
  auto new_page = [&](bool heads) {
    std::string number = "page " + std::to_string(pages.size() + 1);
    size_t used = std::min(kPageWidth - 2, title.size() + number.size());
    pages.push_back({title + std::string(kPageWidth - used, ' ') + number, "",
                     NavLogSettingsLine(log), NavLogCruiseLine(log)});
    if (log.forecast) pages.back().push_back(NavLogForecastLine(log));
    pages.back().push_back("");
    if (heads)
      for (const std::string& line : NavLogHeadingLines(kOnPaper)) pages.back().push_back(line);
  };
  new_page(true);
  // A page that goes on with the totals or warnings alone has no column
  // heads over an empty table.
  auto room = [&](size_t lines, bool heads) {
    if (pages.back().size() + lines > static_cast<size_t>(lines_per_page)) new_page(heads);
  };
  for (const NavLogLeg& leg : log.legs) {
    room(2, true);  // a leg's two lines stay together
    for (const std::string& line : NavLogLegLines(leg, kOnPaper)) pages.back().push_back(line);
  }
  // The totals stay together; the warnings go on over as many pages as
  // they need.
  room(totals.size(), false);
  for (const std::string& line : totals) pages.back().push_back(line);
  for (const std::string& line : warnings) {
    room(1, false);
    pages.back().push_back(line);
  }
  return pages;
}

}  // namespace navlog
