#pragma once
#include <string>
#include <string_view>

namespace common {

// Numbers and fields as the programs' BASIC printed them.

// To the nearest whole number, a half to the even neighbour (CINT).
long RoundHalfEven(double value);

// STR$: a leading blank or minus sign, up to seven significant digits, no
// leading zero before the point ("  .5" is " .5").
std::string NumberText(double value);
// PRINT of a number: NumberText and a trailing blank.
std::string PrintedNumber(double value);

// PRINT USING "###", "#####" and the like: right-aligned in width, rounded;
// a number too wide comes out whole with a leading "%".
std::string UsingWhole(double value, int width);
// PRINT USING "##.#": width characters in all with one decimal.
std::string UsingTenths(double value, int width);
// PRINT USING "\ \" (3 characters) and the 12-character string field:
// cut or padded with blanks to width.
std::string UsingText(std::string_view text, int width);

// "AUTOMATIC WAYPOINT" becomes "A U T O M A T I C   W A Y P O I N T".
std::string SpacedTitle(std::string_view title);

}  // namespace common
