#pragma once
#include <cstdint>

namespace pc {

// A code page 437 bitmap font: 256 glyphs, 8 pixels wide, one byte a glyph
// row with the leftmost pixel in bit 7.
struct Font {
  int height;
  const uint8_t* glyphs;

  uint8_t Row(uint8_t ch, int row) const { return glyphs[ch * height + row]; }
};

const Font& Font8x8();
const Font& Font8x14();
const Font& Font8x16();

}  // namespace pc
