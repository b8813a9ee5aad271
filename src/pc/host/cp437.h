#pragma once
#include <cstdint>
#include <string>

namespace pc::host {

// The Unicode character a code page 437 byte shows as.
char32_t Cp437ToUnicode(uint8_t byte);
// The same, as UTF-8 bytes.
std::string Cp437ToUtf8(uint8_t byte);
// A Unicode character back to code page 437, or '?' when it has none.
uint8_t UnicodeToCp437(char32_t ch);

}  // namespace pc::host
