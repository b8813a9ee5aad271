#pragma once
#include <string>
#include <vector>

#include "navlog/navlog.h"

namespace navlog {

// The log as text, two lines a leg, no wider than 80 columns: the same
// lines on the worksheet's screen, on paper and from "vxrt navlog"; paper
// adds the columns the pilot writes in (ATA).
std::vector<std::string> NavLogHeadingLines(bool paper = false);
std::vector<std::string> NavLogLegLines(const NavLogLeg& leg, bool paper = false);
// The settings the log was made with, on one line, and the flight's
// altitude, rules and departure on the next.
std::string NavLogSettingsLine(const NavLog& log);
std::string NavLogCruiseLine(const NavLog& log);
// "19:25Z", "00:20Z +1" past midnight.
std::string ArrivalText(int eta);
// "Winds aloft FD1US1 VALID 310600Z FOR USE 0200-0900Z, 12 stations"; ""
// without a forecast.
std::string NavLogForecastLine(const NavLog& log);
// Totals, fuel at the destination and the reserve.
std::vector<std::string> NavLogTotalLines(const NavLog& log);
// Where the log's winds come from: "Winds: 270/25 for the route, as the
// pilot set it; legs of their own: 2 SEA-MCKEN 300/40", or with a forecast
// "Winds: from the forecast (Winds aloft FD1US1 VALID ..., 12 stations);
// elsewhere calm for the route".
std::string NavLogWindsLine(const NavLog& log);
// What the pilot must know before trusting the log: a date outside the
// magnetic model's years, no airspeed, legs the wind does not let him fly,
// altitudes below the MEA or against the cruising-altitude rules, the
// legs' own settings the route no longer has, a forecast without a cruise
// altitude or a departure outside its period, legs without a forecast
// station near.
std::vector<std::string> NavLogWarnings(const NavLog& log);

// Heading, legs, totals and warnings, each line ending in a new line.
std::string NavLogTable(const NavLog& log);

// The log on paper: pages of at most lines_per_page lines, each with the
// title, its page number, the settings and the heading; the totals and
// warnings after the last leg.
std::vector<std::vector<std::string>> NavLogPages(const NavLog& log, const std::string& title,
                                                  int lines_per_page);

// CSV with the columns from,to,airway,mea_ft,tc,var,mc,wca,th,mh,dist_nm,
// cum_nm,rem_nm,gs_kt,ete_min,cum_min,fuel,cum_fuel, then alt_ft,freq,eta,
// oat_c,wind_dir,wind_kt (after the first eighteen, so that readers of
// those keep working): distances, minutes and fuel to one decimal,
// degrees, knots, feet and degrees Celsius whole, the wind the leg is
// flown in (degrees true, knots; 0,0 calm),
// var east positive, eta HH:MM UTC, empty where the log has a blank.
std::string NavLogCsv(const NavLog& log);

// "15E", "3W", "0".
std::string VariationText(int east_degrees);

}  // namespace navlog
