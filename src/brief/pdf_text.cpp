#include "brief/pdf_text.h"

#include <sstream>

namespace brief {

namespace {

constexpr char kFamily[] = "DejaVu Sans";
constexpr char kEllipsis[] = "\xE2\x80\xA6";

// The start of the last UTF-8 character of a text.
size_t LastCharacter(const std::string& text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

void UseFont(cairo_t* cr, Weight weight, double size) {
  cairo_select_font_face(
      cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
      weight == Weight::kBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

void DrawText(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void DrawTextRight(cairo_t* cr, double right, double y, const std::string& text) {
  DrawText(cr, right - TextWidth(cr, text), y, text);
}

std::string FittedText(cairo_t* cr, const std::string& text, double width) {
  if (TextWidth(cr, text) <= width) return text;
  std::string cut = text;
  while (!cut.empty() && TextWidth(cr, cut + kEllipsis) > width) cut.erase(LastCharacter(cut));
  return cut + kEllipsis;
}

std::vector<std::string> WrappedText(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    std::string longer = line.empty() ? word : line + " " + word;
    if (TextWidth(cr, longer) <= width || line.empty()) {
      line = longer;
      continue;
    }
    lines.push_back(FittedText(cr, line, width));
    line = word;
  }
  if (!line.empty()) lines.push_back(FittedText(cr, line, width));
  return lines;
}

void SetGrey(cairo_t* cr, double level) { cairo_set_source_rgb(cr, level, level, level); }

}  // namespace brief
