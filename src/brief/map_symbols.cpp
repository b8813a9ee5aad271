#include "brief/map_symbols.h"

#include <cmath>
#include <numbers>
#include <string>

#include "brief/pdf_text.h"

namespace brief {

namespace {

constexpr double kRouteSymbol = 3.5;  // radius, points
constexpr double kFaintSymbol = 1.8;
constexpr double kFaintGrey = 0.6;
constexpr double kFurnitureInset = 6;

void Polygon(cairo_t* cr, Vec at, double radius, int sides, double turn) {
  for (int i = 0; i < sides; ++i) {
    double a = turn + 2 * std::numbers::pi * i / sides;
    Vec p{at.x + radius * std::cos(a), at.y + radius * std::sin(a)};
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

std::string NmText(double nm) {
  std::string t = std::to_string(static_cast<long>(std::lround(nm)));
  return t;
}

}  // namespace

Box SymbolBox(Vec at, bool faint) {
  double r = faint ? kFaintSymbol : kRouteSymbol;
  return Box::Around(at, 2 * r + 1, 2 * r + 1);
}

void DrawSymbol(cairo_t* cr, PointKind kind, Vec at, bool faint) {
  double r = faint ? kFaintSymbol : kRouteSymbol;
  cairo_save(cr);
  if (faint)
    SetGrey(cr, kFaintGrey);
  else
    cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, faint ? 0.5 : 0.9);
  cairo_new_path(cr);
  switch (kind) {
    case PointKind::kVor:
      Polygon(cr, at, r, 6, 0);
      cairo_move_to(cr, at.x + 0.6, at.y);
      cairo_arc(cr, at.x, at.y, 0.6, 0, 2 * std::numbers::pi);
      break;
    case PointKind::kAirport:
      cairo_arc(cr, at.x, at.y, r, 0, 2 * std::numbers::pi);
      break;
    case PointKind::kNdb:
      cairo_arc(cr, at.x, at.y, r, 0, 2 * std::numbers::pi);
      cairo_stroke(cr);
      cairo_arc(cr, at.x, at.y, r * 0.35, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
      cairo_restore(cr);
      return;
    case PointKind::kIntersection:
      Polygon(cr, at, r, 3, -std::numbers::pi / 2);
      break;
    case PointKind::kOther:
      cairo_rectangle(cr, at.x - r * 0.8, at.y - r * 0.8, r * 1.6, r * 1.6);
      break;
  }
  if (!faint) {
    // White inside, so the route line does not run through the symbol.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

Box DrawScaleBar(cairo_t* cr, const Box& frame, double points_per_nm, double length_nm) {
  constexpr int kBlocks = 2;
  constexpr double kBarHeight = 3;
  constexpr double kTextSize = 7;
  double length = length_nm * points_per_nm;
  double x = frame.x0 + kFurnitureInset, y = frame.y1 - kFurnitureInset - kBarHeight;
  cairo_save(cr);
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < kBlocks; ++i) {
    cairo_rectangle(cr, x + i * length / kBlocks, y, length / kBlocks, kBarHeight);
    if (i % 2 == 0)
      cairo_set_source_rgb(cr, 0, 0, 0);
    else
      cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
  }
  UseFont(cr, Weight::kRegular, kTextSize);
  double text_y = y - 2;
  DrawText(cr, x - 1.5, text_y, "0");
  std::string half = length_nm / 2 == std::floor(length_nm / 2) ? NmText(length_nm / 2) : "";
  if (!half.empty()) DrawText(cr, x + length / 2 - TextWidth(cr, half) / 2, text_y, half);
  std::string end = NmText(length_nm) + " nm";
  double nm_width = TextWidth(cr, " nm");
  DrawText(cr, x + length - (TextWidth(cr, end) - nm_width) / 2, text_y, end);
  cairo_restore(cr);
  return {x - 3, text_y - kTextSize - 1, x + length + nm_width + 12, y + kBarHeight + 1};
}

Box DrawNorthArrow(cairo_t* cr, const Box& frame) {
  constexpr double kLength = 22, kHalfWidth = 4.5, kTextSize = 9;
  double x = frame.x1 - kFurnitureInset - kHalfWidth - 2;
  double top = frame.y0 + kFurnitureInset + kTextSize + 2;
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.6);
  // Half filled, half open, as charts draw it.
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + kHalfWidth, top + kLength);
  cairo_line_to(cr, x, top + kLength * 0.72);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x - kHalfWidth, top + kLength);
  cairo_line_to(cr, x, top + kLength * 0.72);
  cairo_close_path(cr);
  cairo_stroke(cr);
  UseFont(cr, Weight::kBold, kTextSize);
  DrawText(cr, x - TextWidth(cr, "N") / 2, top - 2, "N");
  cairo_restore(cr);
  return {x - kHalfWidth - 3, frame.y0, frame.x1, top + kLength + 2};
}

}  // namespace brief
