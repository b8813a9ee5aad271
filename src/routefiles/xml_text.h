#pragma once
#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "routefiles/flight_plan.h"

namespace routefiles {

// The shared steps of the XML plan formats.

// The document of the text, or a refusal of it as the GPX reader words
// them ("not XML: ...", "the file is cut short: ...") with the line.
bool ParseXml(std::string_view text, pugi::xml_document& doc, PlanRead& refusal);

// The text of the document, UTF-8 with its declaration, indented.
std::string XmlText(const pugi::xml_document& doc);

// A child element holding the text.
void Add(pugi::xml_node parent, const char* name, const std::string& text);

// Line of a node, for messages.
int LineOf(std::string_view text, const pugi::xml_node& node);

// The trimmed text of a child element.
std::string ChildText(const pugi::xml_node& node, const char* name);

// A format's name of each point kind. Written, a kind not in the table is a
// user point; read back, a name stands for the last kind of that name in the
// table (so a fix the library tags with no kind of its own reads as a fix),
// and one not in it for a user point.
struct KindName {
  route::PointKind kind;
  const char* type;
};
std::string TypeNameOf(std::span<const KindName> table, route::PointKind kind);
route::PointKind KindOfTypeName(std::span<const KindName> table, std::string_view type);

// Degrees in six decimals.
std::string Degrees(double value);

// Refusal of a coordinate text: empty when it is a number within limit.
std::string CoordinateProblem(const char* what, const std::string& text, double limit,
                              double& value);

}  // namespace routefiles
