#include "navlog/navlog_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace navlog {

namespace {

constexpr char kNoCourse[] = "---";
constexpr size_t kPageWidth = 80;

std::string Left(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  return t + std::string(width - t.size(), ' ');
}

std::string Right(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  return std::string(width - t.size(), ' ') + t;
}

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

template <typename T, typename F>
std::string Or(const std::optional<T>& v, F format, const std::string& blank = "") {
  return v ? format(*v) : blank;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string OutcomeText(WindSolution::Outcome outcome) {
  return outcome == WindSolution::Outcome::kWindExceedsAirspeed ? "wind exceeds airspeed"
                                                                : "wind equals airspeed";
}

std::string HoursMinutes(double minutes) {
  long whole = std::lround(minutes);
  return std::to_string(whole / 60) + " h " + std::to_string(whole % 60) + " min";
}

// Columns of the two lines of a leg.
std::string FirstLine(const std::string& leg, const std::string& from, const std::string& to,
                      const std::string& airway, const std::string& mea, const std::string& tc,
                      const std::string& var, const std::string& mc, const std::string& wca,
                      const std::string& th, const std::string& mh) {
  return Right(leg, 3) + " " + Left(from, 14) + " " + Left(to, 14) + " " + Left(airway, 6) + " " +
         Right(mea, 5) + Right(tc, 5) + Right(var, 5) + Right(mc, 5) + Right(wca, 5) +
         Right(th, 5) + Right(mh, 5);
}

std::string SecondLine(const std::string& wind, const std::string& oat, const std::string& gs,
                       const std::string& dist, const std::string& so_far,
                       const std::string& remaining, const std::string& rest) {
  return "    " + Left(wind, 7) + Right(oat, 4) + Right(gs, 5) + Right(dist, 7) + Right(so_far, 8) +
         Right(remaining, 8) + rest;
}

std::string TimesAndFuel(const std::string& ete, const std::string& minutes_so_far,
                         const std::string& fuel, const std::string& fuel_so_far) {
  return Right(ete, 7) + Right(minutes_so_far, 8) + Right(fuel, 7) + Right(fuel_so_far, 8);
}

std::string TrimRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::string VariationText(int east_degrees) {
  if (east_degrees == 0) return "0";
  return std::to_string(std::abs(east_degrees)) + (east_degrees > 0 ? "E" : "W");
}

std::vector<std::string> NavLogHeadingLines() {
  return {FirstLine("Leg", "From", "To", "Airway", "MEA", "TC", "Var", "MC", "WCA", "TH", "MH"),
          TrimRight(SecondLine("Wind", "OAT", "GS", "Dist", "So far", "Remain",
                               TimesAndFuel("ETE", "So far", "Fuel", "So far")))};
}

std::vector<std::string> NavLogLegLines(const NavLogLeg& leg) {
  auto degrees = [](int d) { return Degrees(d); };
  std::string course = Or(leg.true_course, degrees, kNoCourse);
  std::string first =
      FirstLine(std::to_string(leg.number), leg.from, leg.to, leg.airway ? leg.airway->name : "",
                leg.airway && leg.airway->mea_ft > 0 ? std::to_string(leg.airway->mea_ft) : "",
                course, leg.true_course ? VariationText(leg.whole_variation) : "",
                Or(leg.magnetic_course, degrees, kNoCourse), Or(leg.correction, Signed),
                Or(leg.true_heading, degrees), Or(leg.magnetic_heading, degrees));
  std::string rest;
  if (leg.outcome && *leg.outcome != WindSolution::Outcome::kFlown)
    rest = "  " + OutcomeText(*leg.outcome);
  else
    rest = TimesAndFuel(Or(leg.minutes, OneDecimal), Or(leg.minutes_so_far, OneDecimal),
                        Or(leg.fuel, OneDecimal), Or(leg.fuel_so_far, OneDecimal));
  std::string second =
      SecondLine(WindText(leg.wind), Or(leg.oat_c, Signed), Or(leg.ground_speed, Whole),
                 OneDecimal(leg.distance), OneDecimal(leg.so_far), OneDecimal(leg.remaining), rest);
  return {TrimRight(first), TrimRight(second)};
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

std::vector<std::string> NavLogTotalLines(const NavLog& log) {
  std::string time = log.total_minutes ? HoursMinutes(*log.total_minutes) + " (" +
                                             OneDecimal(*log.total_minutes) + " min)"
                                       : "time ---";
  std::string fuel = log.total_fuel ? "fuel " + OneDecimal(*log.total_fuel) : "fuel ---";
  std::vector<std::string> lines = {"Total " + OneDecimal(log.total_distance) + " nm, " + time +
                                    ", " + fuel};
  if (log.fuel_at_destination) {
    lines.push_back("Fuel on board " + OneDecimal(log.settings.fuel_on_board) +
                    ", at the destination " + OneDecimal(*log.fuel_at_destination) + "; reserve " +
                    std::to_string(log.settings.reserve_minutes) + " min = " +
                    OneDecimal(log.reserve_fuel) + (*log.reserve_kept ? ": kept" : ": NOT KEPT"));
  }
  return lines;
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
      lines.push_back("Leg " + std::to_string(leg.number) + ": " + OutcomeText(*leg.outcome) +
                      "; no time or fuel from there on");
  return lines;
}

std::string NavLogTable(const NavLog& log) {
  std::string out = NavLogSettingsLine(log) + "\n";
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

std::vector<std::vector<std::string>> NavLogPages(const NavLog& log, const std::string& title,
                                                  int lines_per_page) {
  std::vector<std::string> end = {""};
  for (const std::string& line : NavLogTotalLines(log)) end.push_back(line);
  for (const std::string& line : NavLogWarnings(log)) end.push_back(line);
  std::vector<std::vector<std::string>> pages;
  auto new_page = [&] {
    std::string number = "page " + std::to_string(pages.size() + 1);
    size_t used = std::min(kPageWidth - 2, title.size() + number.size());
    pages.push_back(
        {title + std::string(kPageWidth - used, ' ') + number, "", NavLogSettingsLine(log)});
    if (log.forecast) pages.back().push_back(NavLogForecastLine(log));
    pages.back().push_back("");
    for (const std::string& line : NavLogHeadingLines()) pages.back().push_back(line);
  };
  new_page();
  auto room = [&](size_t lines) {
    if (pages.back().size() + lines > static_cast<size_t>(lines_per_page)) new_page();
  };
  for (const NavLogLeg& leg : log.legs) {
    room(2);  // a leg's two lines stay together
    for (const std::string& line : NavLogLegLines(leg)) pages.back().push_back(line);
  }
  room(end.size());
  for (const std::string& line : end) pages.back().push_back(line);
  return pages;
}

std::string NavLogCsv(const NavLog& log) {
  std::string out =
      "from,to,airway,mea_ft,tc,var,mc,wca,th,mh,dist_nm,cum_nm,rem_nm,gs_kt,ete_min,cum_min,fuel,"
      "cum_fuel,oat_c\n";
  auto whole = [](int d) { return std::to_string(d); };
  for (const NavLogLeg& leg : log.legs) {
    std::vector<std::string> fields = {
        leg.from,
        leg.to,
        leg.airway ? leg.airway->name : "",
        leg.airway && leg.airway->mea_ft > 0 ? std::to_string(leg.airway->mea_ft) : "",
        Or(leg.true_course, whole),
        leg.true_course ? std::to_string(leg.whole_variation) : "",
        Or(leg.magnetic_course, whole),
        Or(leg.correction, whole),
        Or(leg.true_heading, whole),
        Or(leg.magnetic_heading, whole),
        OneDecimal(leg.distance),
        OneDecimal(leg.so_far),
        OneDecimal(leg.remaining),
        Or(leg.ground_speed, Whole),
        Or(leg.minutes, OneDecimal),
        Or(leg.minutes_so_far, OneDecimal),
        Or(leg.fuel, OneDecimal),
        Or(leg.fuel_so_far, OneDecimal),
        Or(leg.oat_c, whole),
    };
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + CsvField(fields[i]);
    out += "\n";
  }
  return out;
}

}  // namespace navlog
