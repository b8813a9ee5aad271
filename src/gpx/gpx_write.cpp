#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "gpx/gpx.h"

namespace gpx {

namespace {

constexpr char kNamespace[] = "http://www.topografix.com/GPX/1/1";
constexpr char kSchemaLocation[] =
    "http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd";

// Six decimals are a tenth of a metre, finer than the library keeps.
std::string Degrees(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  return text == "-0.000000" ? "0.000000" : text;
}

void AddText(pugi::xml_node parent, const char* element, const std::string& text) {
  if (text.empty()) return;
  parent.append_child(element).text().set(text.c_str());
}

// The children in the order the GPX schema gives them.
void AddPoint(pugi::xml_node route, const Point& p) {
  pugi::xml_node node = route.append_child("rtept");
  node.append_attribute("lat").set_value(Degrees(p.latitude).c_str());
  node.append_attribute("lon").set_value(Degrees(p.longitude).c_str());
  AddText(node, "name", p.name);
  AddText(node, "cmt", p.comment);
  AddText(node, "desc", p.description);
  AddText(node, "type", p.type);
}

}  // namespace

std::string WriteRoutes(const std::vector<Route>& routes, std::string_view creator) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("gpx");
  root.append_attribute("version").set_value("1.1");
  root.append_attribute("creator").set_value(std::string(creator).c_str());
  root.append_attribute("xmlns").set_value(kNamespace);
  root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
  root.append_attribute("xsi:schemaLocation").set_value(kSchemaLocation);
  for (const Route& r : routes) {
    pugi::xml_node node = root.append_child("rte");
    AddText(node, "name", r.name);
    if (r.number > 0) node.append_child("number").text().set(r.number);
    for (const Point& p : r.points) AddPoint(node, p);
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

}  // namespace gpx
