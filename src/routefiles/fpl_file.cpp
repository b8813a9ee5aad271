#include "routefiles/fpl_file.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "routefiles/xml_text.h"

namespace routefiles {

namespace {

constexpr char kNamespace[] = "http://www8.garmin.com/xmlschemas/FlightPlan/v1";
constexpr size_t kLongestIdent = 12;
constexpr size_t kLongestComment = 25;
constexpr char kUserType[] = "USER WAYPOINT";

struct KindName {
  PointKind kind;
  const char* type;
};
constexpr KindName kTypes[] = {
    {PointKind::kAirport, "AIRPORT"}, {PointKind::kVor, "VOR"},
    {PointKind::kNdb, "NDB"},         {PointKind::kOther, "INT"},  // read back as a fix
    {PointKind::kFix, "INT"},         {PointKind::kUser, kUserType}};

const char* TypeName(PointKind kind) {
  for (const KindName& k : kTypes)
    if (k.kind == kind) return k.type;
  return kUserType;
}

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

}  // namespace

std::string WriteFpl(const FlightPlan& plan) {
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
  // A point is known by identifier and type: each goes in the table once,
  // and user points of one identifier get numbers to tell them apart.
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> listed;
  for (const PlanPoint& p : plan.points) {
    const char* type = TypeName(p.kind);
    std::string ident = Ident(p.kind == PointKind::kUser && !p.name.empty() ? p.name : p.ident);
    if (ident.empty()) ident = "WPT";
    std::string base = ident;
    for (int n = 2;; ++n) {
      auto found = listed.find({ident, type});
      if (found == listed.end() || found->second == std::pair(p.latitude, p.longitude)) break;
      std::string suffix = std::to_string(n);
      ident = base.substr(0, kLongestIdent - suffix.size()) + suffix;
    }
    if (!listed.count({ident, type})) {
      listed[{ident, type}] = {p.latitude, p.longitude};
      pugi::xml_node w = table.append_child("waypoint");
      Add(w, "identifier", ident);
      Add(w, "type", type);
      Add(w, "country-code", "");
      Add(w, "lat", Degrees(p.latitude));
      Add(w, "lon", Degrees(p.longitude));
      Add(w, "comment", Comment(p.name));
    }
    pugi::xml_node point = route.append_child("route-point");
    Add(point, "waypoint-identifier", ident);
    Add(point, "waypoint-type", type);
    Add(point, "waypoint-country-code", "");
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
  std::map<std::pair<std::string, std::string>, PlanPoint> table;
  for (pugi::xml_node w : root.child("waypoint-table").children("waypoint")) {
    PlanPoint p;
    p.ident = ChildText(w, "identifier");
    std::string type = ChildText(w, "type");
    p.kind = PointKind::kUser;
    for (const KindName& k : kTypes)
      if (type == k.type) p.kind = k.kind;
    p.name = ChildText(w, "comment");
    std::string problem = CoordinateProblem("lat", ChildText(w, "lat"), 90, p.latitude);
    if (problem.empty()) problem = CoordinateProblem("lon", ChildText(w, "lon"), 180, p.longitude);
    if (!problem.empty())
      return PlanRefused("waypoint " + p.ident + ": " + problem, LineOf(text, w));
    table[{p.ident, type}] = p;
  }
  PlanRead read;
  for (pugi::xml_node point : root.child("route").children("route-point")) {
    std::string ident = ChildText(point, "waypoint-identifier");
    auto found = table.find({ident, ChildText(point, "waypoint-type")});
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
