#include "navlog/log_format.h"
#include "navlog/navlog_text.h"

namespace navlog {

namespace {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string NavLogCsv(const NavLog& log) {
  std::string out =
      "from,to,airway,mea_ft,tc,var,mc,wca,th,mh,dist_nm,cum_nm,rem_nm,gs_kt,ete_min,cum_min,fuel,"
      "cum_fuel,alt_ft,freq,eta,oat_c,wind_dir,wind_kt\n";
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
        Or(leg.altitude_ft, whole),
        leg.frequency,
        Or(leg.eta, ClockText),
        Or(leg.oat_c, whole),
        whole(leg.wind.direction),
        whole(leg.wind.speed),
    };
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + CsvField(fields[i]);
    out += "\n";
  }
  return out;
}

}  // namespace navlog
