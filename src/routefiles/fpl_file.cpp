#include "routefiles/fpl_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "routefiles/xml_text.h"

namespace routefiles {

namespace {

constexpr char kNamespace[] = "http://www8.garmin.com/xmlschemas/FlightPlan/v1";
constexpr size_t kLongestIdent = 12;
constexpr size_t kLongestComment = 25;
constexpr size_t kLongestCountryCode = 2;
constexpr char kUserType[] = "USER WAYPOINT";

constexpr KindName kTypes[] = {{route::PointKind::kAirport, "AIRPORT"},
                               {route::PointKind::kVor, "VOR"},
                               {route::PointKind::kNdb, "NDB"},
                               {route::PointKind::kOther, "INT"},  // read back as a fix
                               {route::PointKind::kFix, "INT"},
                               {route::PointKind::kUser, kUserType}};

// Identifiers are upper-case letters and digits, 12 at most.
std::string Ident(std::string_view text) {
  std::string ident;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) && ident.size() < kLongestIdent)
      ident += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ident;
}

// Comments hold letters, digits, blanks and "/", 25 at most.
std::string Comment(std::string_view text) {
  std::string comment;
  for (char c : text)
    if ((std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '/') &&
        comment.size() < kLongestComment)
      comment += c;
  return comment;
}

// Country codes are two upper-case letters or digits.
std::string CountryCode(std::string_view region) {
  std::string code = Ident(region);
  return code.size() <= kLongestCountryCode ? code : "";
}

// How the format keys a waypoint: identifier, type, country code.
using Key = std::tuple<std::string, std::string, std::string>;

}  // namespace

std::string WriteFpl(const route::Route& plan) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("flight-plan");
  root.append_attribute("xmlns").set_value(kNamespace);
  pugi::xml_node table = root.append_child("waypoint-table");
  pugi::xml_node route = root.append_child("route");
  std::string route_name;
  if (!plan.points.empty())
    route_name = Ident(plan.points.front().ident) + " TO " + Ident(plan.points.back().ident);
  Add(route, "route-name", route_name);
  Add(route, "flight-plan-index", "1");
  // A unit knows a point by identifier, type and country code (its ICAO
  // region): each such key goes in the table once. Two points of one key at
  // two places can only be told apart as the pilot's own: a user point gets
  // a number, and a database point (no region known to tell it from the
  // first) goes as a user point.
  std::map<Key, std::pair<double, double>> listed;
  for (const route::Point& p : plan.points) {
    bool user = p.kind == route::PointKind::kUser;
    std::string type = TypeNameOf(kTypes, p.kind);
    std::string region = user ? "" : CountryCode(p.region);
    std::string ident = Ident(user && !p.name.empty() ? p.name : p.ident);
    if (ident.empty()) ident = "WPT";
    std::pair<double, double> at{p.latitude, p.longitude};
    auto found = listed.find({ident, type, region});
    if (!user && found != listed.end() && found->second != at) {
      type = kUserType;
      region.clear();
    }
    std::string base = ident;
    for (int n = 2; type == kUserType; ++n) {
      found = listed.find({ident, type, region});
      if (found == listed.end() || found->second == at) break;
      std::string suffix = std::to_string(n);
      ident = base.substr(0, kLongestIdent - suffix.size()) + suffix;
    }
    if (!listed.count({ident, type, region})) {
      listed[{ident, type, region}] = at;
      pugi::xml_node w = table.append_child("waypoint");
      Add(w, "identifier", ident);
      Add(w, "type", type);
      Add(w, "country-code", region);
      Add(w, "lat", Degrees(p.latitude));
      Add(w, "lon", Degrees(p.longitude));
      Add(w, "comment", Comment(p.name));
    }
    pugi::xml_node point = route.append_child("route-point");
    Add(point, "waypoint-identifier", ident);
    Add(point, "waypoint-type", type);
    Add(point, "waypoint-country-code", region);
  }
  return XmlText(doc);
}

PlanRead ReadFpl(std::string_view text) {
  pugi::xml_document doc;
  PlanRead refusal;
  if (!ParseXml(text, doc, refusal)) return refusal;
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "flight-plan")
    return PlanRefused("not a Garmin flight plan: its outermost element is <" +
                           std::string(root.name()) + ">, not <flight-plan>",
                       LineOf(text, root));
  std::map<Key, route::Point> table;
  for (pugi::xml_node w : root.child("waypoint-table").children("waypoint")) {
    route::Point p;
    p.ident = ChildText(w, "identifier");
    std::string type = ChildText(w, "type");
    p.kind = KindOfTypeName(kTypes, type);
    // A unit shows a database point by its identifier, the comment beside
    // it ("BRATISLAVA" of LZIB); a user point's comment is the pilot's name.
    if (p.kind == route::PointKind::kUser) p.name = ChildText(w, "comment");
    p.region = ChildText(w, "country-code");
    std::string problem = CoordinateProblem("lat", ChildText(w, "lat"), 90, p.latitude);
    if (problem.empty()) problem = CoordinateProblem("lon", ChildText(w, "lon"), 180, p.longitude);
    if (!problem.empty())
      return PlanRefused("waypoint " + p.ident + ": " + problem, LineOf(text, w));
    table[{p.ident, type, p.region}] = p;
  }
  PlanRead read;
  for (pugi::xml_node point : root.child("route").children("route-point")) {
    std::string ident = ChildText(point, "waypoint-identifier");
    auto found = table.find(
        {ident, ChildText(point, "waypoint-type"), ChildText(point, "waypoint-country-code")});
    if (found == table.end())
      return PlanRefused("route point " + ident + " is not in the waypoint table",
                         LineOf(text, point));
    read.plan.points.push_back(found->second);
  }
  if (read.plan.points.empty())
    return PlanRefused("the file holds no points: its route has no route-point", 0);
  read.ok = true;
  return read;
}

}  // namespace routefiles
