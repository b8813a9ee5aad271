#include "navlog/navlog_settings.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/text.h"

namespace navlog {

namespace {

constexpr int kMostAirspeed = 999;
constexpr int kMostWindSpeed = 250;
constexpr int kLastLeg = 98;  // 99 rows
constexpr double kMostFuelPerHour = 9999;
constexpr double kMostFuel = 99999;
constexpr int kMostReserve = 600;
constexpr int kFirstYear = 1900, kLastYear = 2099;
constexpr uint8_t kVersion = 1;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> Number(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "wind.3": leg 3; nullopt for another name.
std::optional<int> LegOfWindName(std::string_view name) {
  constexpr std::string_view kPrefix = "wind.";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  return WholeNumber(name.substr(kPrefix.size()));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

class Writer {
 public:
  void U8(int v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(int v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void F32(double v) {
    uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(v));
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((bits >> (8 * i)) & 0xFF));
  }
  std::vector<uint8_t> out_;
};

class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& in) : in_(in) {}
  bool ok() const { return ok_; }
  int U8() {
    if (at_ >= in_.size()) {
      ok_ = false;
      return 0;
    }
    return in_[at_++];
  }
  int U16() { return U8() | U8() << 8; }
  float F32() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(U8()) << (8 * i);
    return std::bit_cast<float>(bits);
  }

 private:
  const std::vector<uint8_t>& in_;
  size_t at_ = 0;
  bool ok_ = true;
};

bool InRange(double v, double least, double most) { return v >= least && v <= most; }

bool Valid(Wind w) {
  return InRange(w.direction, 0, 360) && InRange(w.speed, 0, kMostWindSpeed) &&
         (w.direction > 0 || w.speed == 0);
}

}  // namespace

Wind NavlogSettings::WindOfLeg(int leg) const {
  auto it = leg_winds.find(leg);
  return it == leg_winds.end() ? wind : it->second;
}

bool IsNavlogSetting(std::string_view name) {
  std::string n = Lower(common::Trimmed(name));
  return n == "tas" || n == "wind" || n == "fuel" || n == "onboard" || n == "reserve" ||
         n == "date" || LegOfWindName(n).has_value();
}

bool SetNavlogSetting(NavlogSettings& settings, std::string_view name, std::string_view value,
                      std::string& error) {
  std::string n = Lower(common::Trimmed(name));
  std::string v = common::Trimmed(value);
  auto refuse = [&](const std::string& takes) {
    error = n + " takes " + takes + ", not \"" + std::string(value) + "\"";
    return false;
  };
  if (n == "tas") {
    std::optional<int> tas = WholeNumber(v);
    if (!tas || !InRange(*tas, 0, kMostAirspeed)) return refuse("knots 0..999 (0: none)");
    settings.true_airspeed = *tas;
  } else if (n == "wind") {
    std::optional<Wind> wind = ParseWind(v);
    if (!wind) return refuse("DIR/SPEED, as 270/25 (degrees true, knots)");
    settings.wind = *wind;
  } else if (std::optional<int> leg = LegOfWindName(n)) {
    if (!InRange(*leg, 1, kLastLeg)) {
      error = "no leg " + n.substr(5) + ": legs are 1..98";
      return false;
    }
    if (Lower(v) == "route") {
      settings.leg_winds.erase(*leg);
      return true;
    }
    std::optional<Wind> wind = ParseWind(v);
    if (!wind) return refuse("DIR/SPEED, as 300/40, or route (the route's wind)");
    settings.leg_winds[*leg] = *wind;
  } else if (n == "fuel" || n == "onboard") {
    std::optional<double> fuel = Number(v);
    double most = n == "fuel" ? kMostFuelPerHour : kMostFuel;
    if (!fuel || !InRange(*fuel, 0, most))
      return refuse(n == "fuel" ? "a burn an hour 0..9999" : "fuel on board 0..99999");
    (n == "fuel" ? settings.fuel_per_hour : settings.fuel_on_board) = static_cast<float>(*fuel);
  } else if (n == "reserve") {
    std::optional<int> minutes = WholeNumber(v);
    if (!minutes || !InRange(*minutes, 0, kMostReserve)) return refuse("minutes 0..600");
    settings.reserve_minutes = *minutes;
  } else if (n == "date") {
    if (Lower(v) == "today") {
      settings.date.reset();
      return true;
    }
    std::optional<FlightDate> date = ParseFlightDate(v);
    if (!date) return refuse("YYYY-MM-DD, as 2026-12-25, or today");
    settings.date = *date;
  } else {
    error = "no such setting: " + n;
    return false;
  }
  return true;
}

std::string NavlogSettingsHelp() {
  return "    tas           true airspeed, knots 0..999 (0: none)\n"
         "    wind          the route's wind DIR/SPEED, degrees true and knots (270/25)\n"
         "    wind.N        the wind of leg N (rows N to N+1), or route for the route's\n"
         "    fuel          fuel burn an hour (any unit: gallons, litres, pounds)\n"
         "    onboard       fuel on board at departure, in the same unit\n"
         "    reserve       reserve to keep at the destination, minutes 0..600\n"
         "    date          date of the flight YYYY-MM-DD, or today\n";
}

std::optional<Wind> ParseWind(std::string_view text) {
  std::string t = common::Trimmed(text);
  size_t slash = t.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::optional<int> direction = WholeNumber(std::string_view(t).substr(0, slash));
  std::optional<int> speed = WholeNumber(std::string_view(t).substr(slash + 1));
  if (!direction || !speed) return std::nullopt;
  Wind wind{*direction, *speed};
  if (!Valid(wind)) return std::nullopt;
  return wind;
}

std::string WindText(Wind wind) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d/%d", wind.direction, wind.speed);
  return text;
}

std::optional<FlightDate> ParseFlightDate(std::string_view text) {
  std::string t = common::Trimmed(text);
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  std::optional<int> year = WholeNumber(std::string_view(t).substr(0, 4));
  std::optional<int> month = WholeNumber(std::string_view(t).substr(5, 2));
  std::optional<int> day = WholeNumber(std::string_view(t).substr(8, 2));
  if (!year || !month || !day || !InRange(*year, kFirstYear, kLastYear) ||
      !InRange(*month, 1, 12) || !InRange(*day, 1, DaysInMonth(*year, *month)))
    return std::nullopt;
  return FlightDate{*year, *month, *day};
}

std::string FlightDateText(FlightDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Version 1: airspeed u16, wind direction and speed u16 each, fuel an hour,
// fuel on board (singles), reserve minutes u16, date year u16 (0: today),
// month and day u8, then the number of leg winds u8 and for each its leg u8,
// direction and speed u16. All little-endian.
std::vector<uint8_t> EncodeNavlogSettings(const NavlogSettings& s) {
  Writer w;
  w.U8(kVersion);
  w.U16(s.true_airspeed);
  w.U16(s.wind.direction);
  w.U16(s.wind.speed);
  w.F32(s.fuel_per_hour);
  w.F32(s.fuel_on_board);
  w.U16(s.reserve_minutes);
  w.U16(s.date ? s.date->year : 0);
  w.U8(s.date ? s.date->month : 0);
  w.U8(s.date ? s.date->day : 0);
  w.U8(static_cast<int>(s.leg_winds.size()));
  for (const auto& [leg, wind] : s.leg_winds) {
    w.U8(leg);
    w.U16(wind.direction);
    w.U16(wind.speed);
  }
  return w.out_;
}

NavlogSettings DecodeNavlogSettings(const std::vector<uint8_t>& bytes) {
  Reader r(bytes);
  NavlogSettings s;
  if (r.U8() != kVersion) return NavlogSettings{};
  s.true_airspeed = r.U16();
  s.wind = {r.U16(), r.U16()};
  s.fuel_per_hour = r.F32();
  s.fuel_on_board = r.F32();
  s.reserve_minutes = r.U16();
  int year = r.U16(), month = r.U8(), day = r.U8();
  if (year != 0) s.date = FlightDate{year, month, day};
  int count = r.U8();
  for (int i = 0; i < count && r.ok(); ++i) {
    int leg = r.U8();
    Wind wind{r.U16(), r.U16()};
    if (r.ok() && InRange(leg, 1, kLastLeg) && Valid(wind)) s.leg_winds[leg] = wind;
  }
  // A damaged or hand-made area: whatever no setting could hold goes back to
  // its default rather than into the log.
  NavlogSettings defaults;
  if (!r.ok()) return defaults;
  if (!InRange(s.true_airspeed, 0, kMostAirspeed)) s.true_airspeed = defaults.true_airspeed;
  if (!Valid(s.wind)) s.wind = defaults.wind;
  if (!InRange(s.fuel_per_hour, 0, kMostFuelPerHour)) s.fuel_per_hour = 0;
  if (!InRange(s.fuel_on_board, 0, kMostFuel)) s.fuel_on_board = 0;
  if (!InRange(s.reserve_minutes, 0, kMostReserve)) s.reserve_minutes = defaults.reserve_minutes;
  if (s.date && !ParseFlightDate(FlightDateText(*s.date))) s.date.reset();
  return s;
}

}  // namespace navlog
