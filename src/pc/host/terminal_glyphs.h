#pragma once
#include <curses.h>

#include <cstdint>

namespace pc::host {

// What a code page 437 byte shows as on a terminal that cannot take Unicode:
// ASCII as itself, the line and block characters as the terminal's own
// line-drawing set, anything else as '?'. Call only while curses is active.
chtype FallbackGlyph(uint8_t byte);

}  // namespace pc::host
