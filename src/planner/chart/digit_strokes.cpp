#include "planner/chart/digit_strokes.h"

#include <array>

namespace planner {

namespace {
constexpr std::array<const char*, 10> kDigitStrokes = {
    "U4 R4 D4 R1 U4 D4 L4 BR8",                    // 0
    "BR2 U4 R1 D4 BR4",                            // 1
    "BU4 R3 D2 L3 D2 R3 BR4",                      // 2
    "BU4 R3 D2 L3 R3 D2 L4 R5 U4 D4 BR4",          // 3
    "BU4 D2 R3 U2 D4 R1 U4 D4 BR4",                // 4
    "R3 U2 L3 U2 R3 BD4 BR4",                      // 5
    "U4 R1 D4 U4 R3 L3 D2 R3 D2 L3 BR7",           // 6
    "BU4 R3 D4 R1U4 D4 BR4",                       // 7
    "U4 R1 D4 U4 R3 D4 L3 U2 R3 D2 R1 U4 D4 BR4",  // 8
    "R3 U4 L3 D2 R3 BD2 BR4",                      // 9
};
}  // namespace

const char* DigitStrokes(int digit) { return kDigitStrokes[static_cast<size_t>(digit % 10)]; }

void DrawDigit(pc::Graphics& graphics, int digit) { graphics.Draw(DigitStrokes(digit)); }

void DrawNumber(pc::Graphics& graphics, int number) {
  // Numbers of three digits (routes of 100 points and more) get a third
  // glyph rather than losing their first digit.
  std::string digits = std::to_string(number);
  for (char d : digits) DrawDigit(graphics, d - '0');
}

}  // namespace planner
