#pragma once
#include <string>
#include <string_view>

namespace common {

// Text without the blanks and zero bytes that pad a fixed-width field (the
// block's texts, the library's records, what a pilot typed). XML has its own
// rule for blanks (gpx::XmlTrimmed).
std::string Trimmed(std::string_view text);

// ASCII letters upper-cased, every other byte as it is.
std::string Upper(std::string_view text);

// Printable ASCII as route files carry it: any other byte a "?".
std::string PrintableText(std::string_view text);

}  // namespace common
