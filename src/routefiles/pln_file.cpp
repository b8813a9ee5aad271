#include "routefiles/pln_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "routefiles/plan_altitude.h"
#include "routefiles/xml_text.h"

namespace routefiles {

namespace {

constexpr double kSecondsPerDegree = 3600;
constexpr double kSecondsPerMinute = 60;

constexpr KindName kTypes[] = {{route::PointKind::kAirport, "Airport"},
                               {route::PointKind::kVor, "VOR"},
                               {route::PointKind::kNdb, "NDB"},
                               {route::PointKind::kOther, "Intersection"},  // read back as a fix
                               {route::PointKind::kFix, "Intersection"},
                               {route::PointKind::kUser, "User"}};

// One angle as the format writes it: N47° 26' 59.60".
std::string Angle(double degrees, char positive, char negative, int width) {
  double seconds = std::round(std::fabs(degrees) * kSecondsPerDegree * 100) / 100;
  int whole = static_cast<int>(seconds / kSecondsPerDegree);
  seconds -= whole * kSecondsPerDegree;
  int minutes = static_cast<int>(seconds / kSecondsPerMinute);
  seconds -= minutes * kSecondsPerMinute;
  char text[48];
  std::snprintf(text, sizeof text, "%c%0*d\xC2\xB0 %02d' %05.2f\"",
                degrees < 0 ? negative : positive, width, whole, minutes, std::fabs(seconds));
  return text;
}

// The altitude in feet, as the format writes it: +006500.00.
std::string Position(const route::Point& p, int altitude_ft) {
  char altitude[32];
  std::snprintf(altitude, sizeof altitude, ",%+010.2f", static_cast<double>(altitude_ft));
  return Angle(p.latitude, 'N', 'S', 1) + "," + Angle(p.longitude, 'E', 'W', 1) + altitude;
}

// Reads one angle of a position from its hemisphere letter on: degrees,
// then minutes and seconds if there; nullopt for anything else.
std::optional<double> ReadAngle(std::string_view text, char positive, char negative) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty() || (text.front() != positive && text.front() != negative)) return std::nullopt;
  double sign = text.front() == negative ? -1 : 1;
  std::string rest(text.substr(1));
  double parts[3] = {0, 0, 0};
  const char* at = rest.c_str();
  for (int i = 0; i < 3; ++i) {
    while (*at && !(std::isdigit(static_cast<unsigned char>(*at)) || *at == '.')) ++at;
    if (!*at) {
      if (i == 0) return std::nullopt;
      break;
    }
    char* end = nullptr;
    parts[i] = std::strtod(at, &end);
    at = end;
  }
  return sign * (parts[0] + parts[1] / kSecondsPerMinute + parts[2] / kSecondsPerDegree);
}

bool ReadPosition(const std::string& position, route::Point& p) {
  size_t comma = position.find(',');
  std::optional<double> lat = ReadAngle(std::string_view(position).substr(0, comma), 'N', 'S');
  std::optional<double> lon =
      comma == std::string::npos
          ? std::nullopt
          : ReadAngle(std::string_view(position).substr(comma + 1), 'E', 'W');
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return false;
  p.latitude = *lat;
  p.longitude = *lon;
  return true;
}

// The departure (first) or destination airport of the header, where the
// waypoints do not begin or end with it.
void AddEnd(pugi::xml_node fp, const char* id_name, const char* position_name, bool first,
            std::vector<route::Point>& points) {
  std::string id = ChildText(fp, id_name);
  if (id.empty()) return;
  if (!points.empty() && (first ? points.front() : points.back()).ident == id) return;
  route::Point airport;
  airport.kind = route::PointKind::kAirport;
  airport.ident = id;
  airport.has_position = ReadPosition(ChildText(fp, position_name), airport);
  points.insert(first ? points.begin() : points.end(), airport);
}

// The id a waypoint is written with, and so the one the header names for
// the departure and destination: a reader finds the ends by it, so the two
// must agree or a read adds the airport again. A point of the pilot's own
// goes by its name; a point of no library entry has no identifier, and its
// name stands in.
std::string WaypointId(const route::Point& p) {
  if (p.kind == route::PointKind::kUser && !p.name.empty()) return p.name;
  return p.ident.empty() ? p.name : p.ident;
}

}  // namespace

std::string WritePln(const route::Route& plan) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("SimBase.Document");
  root.append_attribute("Type").set_value("AceXML");
  root.append_attribute("version").set_value("1,0");
  Add(root, "Descr", "AceXML Document");
  pugi::xml_node fp = root.append_child("FlightPlan.FlightPlan");
  const std::vector<route::Point>& points = plan.points;
  bool high = false, airways = false;
  for (const route::Point& p : points) {
    airways = airways || !p.airway.empty();
    high = high || (!p.airway.empty() && p.airway.front() == 'J');
  }
  std::string from = points.empty() ? "" : WaypointId(points.front()),
              to = points.empty() ? "" : WaypointId(points.back());
  Add(fp, "Title", from + " to " + to);
  Add(fp, "FPType", plan.rules == route::FlightRules::kIfr ? "IFR" : "VFR");
  Add(fp, "RouteType", high ? "HighAlt" : airways ? "LowAlt" : "Direct");
  Add(fp, "CruisingAlt", std::to_string(CruiseAltitude(plan)));
  if (!points.empty()) {
    Add(fp, "DepartureID", from);
    Add(fp, "DepartureLLA", Position(points.front(), PointAltitude(plan, 0)));
    Add(fp, "DestinationID", to);
    Add(fp, "DestinationLLA", Position(points.back(), PointAltitude(plan, points.size() - 1)));
  }
  Add(fp, "Descr", from + ", " + to);
  if (!points.empty()) {
    Add(fp, "DepartureName", points.front().name);
    Add(fp, "DestinationName", points.back().name);
  }
  pugi::xml_node version = fp.append_child("AppVersion");
  Add(version, "AppVersionMajor", "11");
  Add(version, "AppVersionBuild", "282174");
  for (size_t i = 0; i < points.size(); ++i) {
    const route::Point& p = points[i];
    pugi::xml_node w = fp.append_child("ATCWaypoint");
    bool user = p.kind == route::PointKind::kUser;
    w.append_attribute("id").set_value(WaypointId(p).c_str());
    Add(w, "ATCWaypointType", TypeNameOf(kTypes, p.kind));
    Add(w, "WorldPosition", Position(p, PointAltitude(plan, i)));
    if (!p.airway.empty()) Add(w, "ATCAirway", p.airway);
    if (!user) {
      pugi::xml_node icao = w.append_child("ICAO");
      if (!p.region.empty()) Add(icao, "ICAORegion", p.region);
      Add(icao, "ICAOIdent", p.ident);
    }
  }
  return XmlText(doc);
}

PlanRead ReadPln(std::string_view text) {
  pugi::xml_document doc;
  PlanRead refusal;
  if (!ParseXml(text, doc, refusal)) return refusal;
  pugi::xml_node root = doc.document_element();
  pugi::xml_node fp = root.child("FlightPlan.FlightPlan");
  if (std::string_view(root.name()) != "SimBase.Document" || !fp)
    return PlanRefused(
        "not a flight simulator plan: there is no <SimBase.Document> with a "
        "<FlightPlan.FlightPlan>",
        LineOf(text, root));
  PlanRead read;
  if (ChildText(fp, "FPType") == "IFR") read.plan.rules = route::FlightRules::kIfr;
  for (pugi::xml_node w : fp.children("ATCWaypoint")) {
    route::Point p;
    std::string type = ChildText(w, "ATCWaypointType");
    p.kind = KindOfTypeName(kTypes, type);
    std::string id = w.attribute("id").value();
    p.ident = ChildText(w.child("ICAO"), "ICAOIdent");
    p.region = ChildText(w.child("ICAO"), "ICAORegion");
    if (p.ident.empty()) p.ident = id;
    if (p.kind == route::PointKind::kUser) p.name = id;
    p.airway = ChildText(w, "ATCAirway");
    std::string position = ChildText(w, "WorldPosition");
    // The simulator's own plans (its EFB's) name a database point by
    // identifier, kind and region alone.
    if (position.empty() && p.kind != route::PointKind::kUser && !p.ident.empty()) {
      p.has_position = false;
      read.plan.points.push_back(std::move(p));
      continue;
    }
    if (!ReadPosition(position, p))
      return PlanRefused("waypoint " + (id.empty() ? p.ident : id) + ": position \"" + position +
                             "\" is not N/S d° m' s\",E/W d° m' s\"",
                         LineOf(text, w));
    read.plan.points.push_back(std::move(p));
  }
  // Those plans have the airports only in the header.
  AddEnd(fp, "DepartureID", "DepartureLLA", true, read.plan.points);
  AddEnd(fp, "DestinationID", "DestinationLLA", false, read.plan.points);
  if (read.plan.points.empty())
    return PlanRefused("the file holds no points: there is no ATCWaypoint", 0);
  read.ok = true;
  return read;
}

}  // namespace routefiles
