#include <bit>

#include "navlog/navlog_settings.h"
#include "navlog/setting_text.h"

namespace navlog {

namespace {

constexpr uint8_t kLegNumbersVersion = 1;  // leg winds kept by leg number
constexpr uint8_t kVersion = 2;
constexpr int kNoDeparture = 0xFFFF;
constexpr int kWindFlag = 1, kAltitudeFlag = 2;
constexpr int kLastLeg = 98;  // 99 rows
constexpr int kMostAirspeed = 999;
constexpr double kMostFuelPerHour = 9999;
constexpr double kMostFuel = 99999;
constexpr int kMostReserve = 600;
constexpr size_t kLongestText = 255;

class Writer {
 public:
  void U8(int v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(int v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void F32(double v) {
    uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(v));
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((bits >> (8 * i)) & 0xFF));
  }
  void Text(const std::string& t) {
    std::string cut = t.substr(0, kLongestText);
    U8(static_cast<int>(cut.size()));
    for (char c : cut) U8(static_cast<unsigned char>(c));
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
  std::string Text() {
    int size = U8();
    std::string t;
    for (int i = 0; i < size && ok_; ++i) t += static_cast<char>(U8());
    return t;
  }

 private:
  const std::vector<uint8_t>& in_;
  size_t at_ = 0;
  bool ok_ = true;
};

void WriteEnd(Writer& w, const LegEnd& end) {
  w.Text(end.name);
  w.F32(end.latitude);
  w.F32(end.longitude);
}

LegEnd ReadEnd(Reader& r) {
  LegEnd end;
  end.name = r.Text();
  end.latitude = r.F32();
  end.longitude = r.F32();
  return end;
}

// Whatever no setting could hold goes back to its default rather than into
// the log: a damaged or hand-made area.
void Repair(NavlogSettings& s) {
  NavlogSettings defaults;
  if (!InRange(s.true_airspeed, 0, kMostAirspeed)) s.true_airspeed = defaults.true_airspeed;
  if (!IsValidWind(s.wind)) s.wind = defaults.wind;
  if (!InRange(s.fuel_per_hour, 0, kMostFuelPerHour)) s.fuel_per_hour = 0;
  if (!InRange(s.fuel_on_board, 0, kMostFuel)) s.fuel_on_board = 0;
  if (!InRange(s.reserve_minutes, 0, kMostReserve)) s.reserve_minutes = defaults.reserve_minutes;
  if (s.date && !ParseFlightDate(FlightDateText(*s.date))) s.date.reset();
  if (s.altitude_ft && !IsValidAltitude(*s.altitude_ft)) s.altitude_ft.reset();
  if (s.departure && !InRange(*s.departure, 0, kMinutesPerDay - 1)) s.departure.reset();
  for (LegSetting& l : s.legs) {
    if (l.wind && !IsValidWind(*l.wind)) l.wind.reset();
    if (l.altitude_ft && !IsValidAltitude(*l.altitude_ft)) l.altitude_ft.reset();
  }
  std::erase_if(s.legs, [](const LegSetting& l) { return !l.wind && !l.altitude_ft; });
}

}  // namespace

// Version 2: airspeed u16, wind direction and speed u16 each, fuel an hour,
// fuel on board (singles), reserve minutes u16, date year u16 (0: today),
// month and day u8, altitude u16 (0: none), rules u8 (0 VFR, 1 IFR),
// departure minutes u16 (FFFFh: none), then the number of legs' own
// settings u8 and for each: from and to point (name, latitude and
// longitude singles),
// leg number u8, label, flags u8 (1 wind, 2 altitude), wind direction and
// speed u16, altitude u16. Texts are a length u8 and bytes. All
// little-endian. Version 1 ended after the date with the leg winds by
// number: a count u8 and for each its leg u8, direction and speed u16.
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
  w.U16(s.altitude_ft.value_or(0));
  w.U8(s.rules == FlightRules::kIfr ? 1 : 0);
  w.U16(s.departure.value_or(kNoDeparture));
  w.U8(static_cast<int>(s.legs.size()));
  for (const LegSetting& l : s.legs) {
    WriteEnd(w, l.from);
    WriteEnd(w, l.to);
    w.U8(l.number);
    w.Text(l.label);
    w.U8((l.wind ? kWindFlag : 0) | (l.altitude_ft ? kAltitudeFlag : 0));
    w.U16(l.wind ? l.wind->direction : 0);
    w.U16(l.wind ? l.wind->speed : 0);
    w.U16(l.altitude_ft.value_or(0));
  }
  return w.out_;
}

NavlogSettings DecodeNavlogSettings(const std::vector<uint8_t>& bytes,
                                    const std::vector<RoutePoint>& route) {
  Reader r(bytes);
  NavlogSettings s;
  int version = r.U8();
  if (version != kVersion && version != kLegNumbersVersion) return NavlogSettings{};
  s.true_airspeed = r.U16();
  s.wind = {r.U16(), r.U16()};
  s.fuel_per_hour = r.F32();
  s.fuel_on_board = r.F32();
  s.reserve_minutes = r.U16();
  int year = r.U16(), month = r.U8(), day = r.U8();
  if (year != 0) s.date = FlightDate{year, month, day};
  if (version == kLegNumbersVersion) {
    int count = r.U8();
    for (int i = 0; i < count && r.ok(); ++i) {
      int leg = r.U8();
      Wind wind{r.U16(), r.U16()};
      if (!r.ok() || !InRange(leg, 1, kLastLeg) || leg >= static_cast<int>(route.size())) continue;
      const RoutePoint& from = route[static_cast<size_t>(leg - 1)];
      const RoutePoint& to = route[static_cast<size_t>(leg)];
      s.legs.push_back(
          {EndOf(from), EndOf(to), leg, LabelOf(from) + "-" + LabelOf(to), wind, std::nullopt});
    }
  } else {
    int altitude = r.U16();
    if (altitude != 0) s.altitude_ft = altitude;
    s.rules = r.U8() == 1 ? FlightRules::kIfr : FlightRules::kVfr;
    int departure = r.U16();
    if (departure != kNoDeparture) s.departure = departure;
    int count = r.U8();
    for (int i = 0; i < count && r.ok(); ++i) {
      LegSetting l;
      l.from = ReadEnd(r);
      l.to = ReadEnd(r);
      l.number = r.U8();
      l.label = r.Text();
      int flags = r.U8();
      Wind wind{r.U16(), r.U16()};
      int feet = r.U16();
      if (flags & kWindFlag) l.wind = wind;
      if (flags & kAltitudeFlag) l.altitude_ft = feet;
      if (r.ok()) s.legs.push_back(std::move(l));
    }
  }
  if (!r.ok()) return NavlogSettings{};
  Repair(s);
  return s;
}

}  // namespace navlog
