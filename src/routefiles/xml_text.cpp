#include "routefiles/xml_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "gpx/xml_document.h"

namespace routefiles {

bool ParseXml(std::string_view text, pugi::xml_document& doc, PlanRead& refusal) {
  std::optional<gpx::XmlRefusal> refused = gpx::ParseXml(text, doc);
  if (!refused) return true;
  refusal = PlanRefused(refused->error, refused->line);
  return false;
}

std::string XmlText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

void Add(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(text.c_str());
}

int LineOf(std::string_view text, const pugi::xml_node& node) {
  return gpx::LineAt(text, node.offset_debug());
}

std::string ChildText(const pugi::xml_node& node, const char* name) {
  return gpx::XmlTrimmed(node.child(name).child_value());
}

std::string TypeNameOf(std::span<const KindName> table, route::PointKind kind) {
  for (const KindName& k : table)
    if (k.kind == kind) return k.type;
  return kind == route::PointKind::kUser ? "" : TypeNameOf(table, route::PointKind::kUser);
}

route::PointKind KindOfTypeName(std::span<const KindName> table, std::string_view type) {
  route::PointKind kind = route::PointKind::kUser;
  for (const KindName& k : table)
    if (type == k.type) kind = k.kind;
  return kind;
}

std::string Degrees(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  return text == "-0.000000" ? "0.000000" : text;
}

std::string CoordinateProblem(const char* what, const std::string& text, double limit,
                              double& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::string(what) + " \"" + text + "\" is not a number";
  if (std::fabs(value) > limit) {
    std::string l = std::to_string(static_cast<int>(limit));
    return std::string(what) + " " + text + " is outside -" + l + ".." + l;
  }
  return "";
}

}  // namespace routefiles
