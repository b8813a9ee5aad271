#include "gpx/xml_document.h"

#include <algorithm>

namespace gpx {

int LineAt(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  size_t end = std::min(text.size(), static_cast<size_t>(offset));
  return 1 + static_cast<int>(
                 std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

std::string XmlTrimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

std::optional<XmlRefusal> ParseXml(std::string_view text, pugi::xml_document& doc) {
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (parsed) return std::nullopt;
  int line = LineAt(text, parsed.offset);
  if (parsed.status == pugi::status_no_document_element)
    return XmlRefusal{"not XML: there is no element in it", 0};
  // Whatever pugixml missed, a file that stops before the document does
  // was cut short: it reports that at the last character.
  size_t content_end = text.find_last_not_of(" \t\r\n") + 1;
  if (static_cast<size_t>(parsed.offset) + 1 >= content_end)
    return XmlRefusal{"the file is cut short: it ends inside an element", line};
  return XmlRefusal{std::string("not well-formed XML: ") + parsed.description(), line};
}

}  // namespace gpx
