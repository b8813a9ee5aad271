#pragma once
#include <string>

#include "pc/graphics.h"

namespace planner {

// The pen strokes of a digit glyph, 0..9: from its lower left corner, ending
// where the next glyph starts.
const char* DigitStrokes(int digit);
// DrawDigit: one glyph at the pen.
void DrawDigit(pc::Graphics& graphics, int digit);
// Every digit of a point number, one glyph after another.
void DrawNumber(pc::Graphics& graphics, int number);

}  // namespace planner
