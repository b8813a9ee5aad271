#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <pugixml.hpp>

#include "gpx/gpx.h"
#include "gpx/point_count.h"
#include "gpx/xml_document.h"

namespace gpx {

namespace {

constexpr double kLargestLatitude = 90;
constexpr double kLargestLongitude = 180;

// The element's name without a namespace prefix ("gpx:rte" is an rte).
std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node FirstChild(const pugi::xml_node& parent, std::string_view name) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  return {};
}

std::vector<pugi::xml_node> Children(const pugi::xml_node& parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) found.push_back(child);
  return found;
}

std::string ChildText(const pugi::xml_node& node, std::string_view name) {
  return XmlTrimmed(FirstChild(node, name).child_value());
}

struct Failure {
  std::string error;
  int line = 0;
};

// A coordinate attribute: a decimal number within the range.
bool ReadCoordinate(const pugi::xml_node& node, const char* name, double largest, double& value,
                    std::string& error) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) {
    error = std::string("a point without ") + name;
    return false;
  }
  std::string text = XmlTrimmed(attribute.value());
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value)) {
    error = std::string(name) + " \"" + text + "\" is not a number";
    return false;
  }
  if (std::fabs(value) > largest) {
    std::string limit = std::to_string(static_cast<int>(largest));
    error = std::string(name) + " " + text + " is outside -" + limit + ".." + limit;
    return false;
  }
  return true;
}

bool ReadPoints(std::string_view text, const std::vector<pugi::xml_node>& nodes,
                std::vector<Point>& points, Failure& failure) {
  for (const pugi::xml_node& node : nodes) {
    Point p;
    if (!ReadCoordinate(node, "lat", kLargestLatitude, p.latitude, failure.error) ||
        !ReadCoordinate(node, "lon", kLargestLongitude, p.longitude, failure.error)) {
      failure.line = LineAt(text, node.offset_debug());
      return false;
    }
    p.name = ChildText(node, "name");
    p.comment = ChildText(node, "cmt");
    p.description = ChildText(node, "desc");
    p.type = ChildText(node, "type");
    points.push_back(std::move(p));
  }
  return true;
}

std::vector<pugi::xml_node> TrackPoints(const pugi::xml_node& track) {
  std::vector<pugi::xml_node> nodes;
  for (const pugi::xml_node& segment : Children(track, "trkseg"))
    for (const pugi::xml_node& point : Children(segment, "trkpt")) nodes.push_back(point);
  return nodes;
}

ReadResult Refused(std::string error, int line) {
  ReadResult result;
  result.error = std::move(error);
  result.line = line;
  return result;
}

}  // namespace

std::string SourceName(Source source) {
  switch (source) {
    case Source::kRoute:
      return "route";
    case Source::kTrack:
      return "track";
    case Source::kWaypoints:
      return "waypoints";
  }
  return "";
}

ReadResult ReadRoute(std::string_view text, size_t most_points) {
  // Counted first: a document costs many times its bytes in memory.
  if (std::optional<PointCounts> counts = CountPoints(text)) {
    ReadResult counted;
    counted.source = counts->has_route   ? Source::kRoute
                     : counts->has_track ? Source::kTrack
                                         : Source::kWaypoints;
    size_t count = counts->has_route   ? counts->route
                   : counts->has_track ? counts->track
                                       : counts->waypoints;
    if (count > most_points) {
      counted.too_many = count;
      return counted;
    }
  }
  pugi::xml_document doc;
  if (std::optional<XmlRefusal> refusal = ParseXml(text, doc))
    return Refused(refusal->error, refusal->line);
  pugi::xml_node root = doc.document_element();
  if (LocalName(root) != "gpx")
    return Refused(
        "not a GPX file: its outermost element is <" + std::string(root.name()) + ">, not <gpx>",
        LineAt(text, root.offset_debug()));
  ReadResult result;
  Failure failure;
  std::vector<pugi::xml_node> nodes;
  if (pugi::xml_node route = FirstChild(root, "rte")) {
    result.source = Source::kRoute;
    nodes = Children(route, "rtept");
  } else if (pugi::xml_node track = FirstChild(root, "trk")) {
    result.source = Source::kTrack;
    nodes = TrackPoints(track);
  } else {
    result.source = Source::kWaypoints;
    nodes = Children(root, "wpt");
  }
  if (!ReadPoints(text, nodes, result.points, failure)) return Refused(failure.error, failure.line);
  if (result.points.empty())
    return Refused("the file holds no points: no route, track or waypoint with any", 0);
  if (result.points.size() > most_points) {
    result.too_many = result.points.size();
    result.points.clear();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace gpx
