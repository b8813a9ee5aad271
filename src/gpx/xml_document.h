#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace gpx {

// What the XML readers of route files share.

// The line (from 1) of a byte offset in the text; 0 for none.
int LineAt(std::string_view text, ptrdiff_t offset);
// Text without blanks, tabs and line ends around it: XML's white space, which
// a document may put around any text.
std::string XmlTrimmed(std::string_view text);

struct XmlRefusal {
  std::string error;  // "not XML: there is no element in it", ...
  int line = 0;       // 0: no one line
};

// Parses the text into doc; nullopt when it is well-formed. The options keep
// the document type out and expand no entity but the five of XML and
// character references: nothing outside the text is ever read.
std::optional<XmlRefusal> ParseXml(std::string_view text, pugi::xml_document& doc);

}  // namespace gpx
