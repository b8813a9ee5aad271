#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Text without the blanks and zero bytes that pad a fixed-width field (the
// block's texts, the library's records, what a pilot typed). XML has its own
// rule for blanks (gpx::XmlTrimmed).
std::string Trimmed(std::string_view text);

// ASCII letters upper-cased, every other byte as it is.
std::string Upper(std::string_view text);

// Printable ASCII as route files carry it: any other byte a "?".
std::string PrintableText(std::string_view text);

// Text cut into lines of at most width characters at blanks; a word longer
// than a line is cut where the line ends.
std::vector<std::string> WrappedLines(const std::string& text, size_t width);

}  // namespace common
