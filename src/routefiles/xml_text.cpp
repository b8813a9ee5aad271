#include "routefiles/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace routefiles {

namespace {

int LineAt(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  size_t end = std::min(text.size(), static_cast<size_t>(offset));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

std::string Trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace

bool ParseXml(std::string_view text, pugi::xml_document& doc, PlanRead& refusal) {
  // The default options keep the document type out and expand no entity but
  // the five of XML and character references: nothing outside the text is read.
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (parsed) return true;
  refusal.line = LineAt(text, parsed.offset);
  if (parsed.status == pugi::status_no_document_element) {
    refusal.error = "not XML: there is no element in it";
    refusal.line = 0;
  } else if (static_cast<size_t>(parsed.offset) + 1 >= text.find_last_not_of(" \t\r\n") + 1) {
    refusal.error = "the file is cut short: it ends inside an element";
  } else {
    refusal.error = std::string("not well-formed XML: ") + parsed.description();
  }
  return false;
}

std::string XmlText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

int LineOf(std::string_view text, const pugi::xml_node& node) { return LineAt(text, node.offset_debug()); }

std::string ChildText(const pugi::xml_node& node, const char* name) { return Trimmed(node.child(name).child_value()); }

std::string Degrees(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  return text == "-0.000000" ? "0.000000" : text;
}

std::string CoordinateProblem(const char* what, const std::string& text, double limit, double& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::string(what) + " \"" + text + "\" is not a number";
  if (std::fabs(value) > limit) {
    std::string l = std::to_string(static_cast<int>(limit));
    return std::string(what) + " " + text + " is outside -" + l + ".." + l;
  }
  return "";
}

}  // namespace routefiles
