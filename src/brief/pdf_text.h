#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace brief {

// Text on a cairo page in the briefing's one family, DejaVu Sans, which the
// PDF surface embeds (as a subset) wherever it is used.
enum class Weight { kRegular, kBold };

void UseFont(cairo_t* cr, Weight weight, double size);
double TextWidth(cairo_t* cr, const std::string& text);
// From the baseline at y.
void DrawText(cairo_t* cr, double x, double y, const std::string& text);
void DrawTextRight(cairo_t* cr, double right, double y, const std::string& text);
// The text cut (with an ellipsis) to fit width.
std::string FittedText(cairo_t* cr, const std::string& text, double width);
// Words onto lines no wider than width; a word wider than that is cut.
std::vector<std::string> WrappedText(cairo_t* cr, const std::string& text, double width);

void SetGrey(cairo_t* cr, double level);

}  // namespace brief
