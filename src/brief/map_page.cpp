#include "brief/map_page.h"

#include <cmath>
#include <cstdio>

#include "brief/label_placement.h"
#include "brief/map_symbols.h"
#include "brief/map_view.h"
#include "brief/page_layout.h"
#include "brief/pdf_text.h"

namespace brief {

namespace {

constexpr double kTitleSize = 13;
constexpr double kLineSize = 8;
constexpr double kPointLabelSize = 8;
constexpr double kLegLabelSize = 7.5;
constexpr double kFaintLabelSize = 6.5;
constexpr double kFaintGrey = 0.62;
constexpr double kLabelPad = 1.2;
constexpr double kHeaderHeight = 34;
constexpr double kFooterHeight = 12;
// How much larger the scale on the turned page must be to turn it.
constexpr double kTurnedScaleGain = 1.25;

// The route's magenta, as today's charts draw a course line.
void RouteColour(cairo_t* cr) { cairo_set_source_rgb(cr, 0.65, 0, 0.6); }

std::string PointLabel(const MapPoint& p) {
  return p.frequency.empty() ? p.ident : p.ident + " " + p.frequency;
}

std::string LegLabel(const MapLeg& leg) {
  std::string text = leg.course.empty() ? leg.distance : leg.course + " " + leg.distance;
  if (!leg.airway.empty()) text += " " + leg.airway;
  return text;
}

struct Label {
  std::string text;
  Weight weight;
  double size;
  enum class Role { kPoint, kLeg, kFaint } role;
};

// The faint network within reach of the route.
struct NearRoute {
  std::vector<const MapPoint*> vors;
  std::vector<GeoPoint> airports;
  std::vector<AirwaySegment> airways;
};

NearRoute Near(const Briefing& b, const MapView& view) {
  std::vector<MapXY> line;
  for (const MapPoint& p : b.route) line.push_back(view.Projected(p.at));
  auto near = [&](GeoPoint p) {
    return DistanceToPolyline(view.Projected(p), line) <= kFaintReachNm;
  };
  NearRoute out;
  for (const MapPoint& v : b.faint.vors)
    if (near(v.at)) out.vors.push_back(&v);
  for (const GeoPoint& a : b.faint.airports)
    if (near(a)) out.airports.push_back(a);
  for (const AirwaySegment& s : b.faint.airways)
    if (near(s.from) || near(s.to)) out.airways.push_back(s);
  return out;
}

void DrawHeader(cairo_t* cr, const Briefing& b, const Box& page) {
  SetGrey(cr, 0);
  UseFont(cr, Weight::kBold, kTitleSize);
  double y = page.y0 + kTitleSize;
  DrawText(cr, page.x0, y, FittedText(cr, b.departure + " to " + b.destination, page.Width()));
  y += kLineSize + 5;
  UseFont(cr, Weight::kRegular, kLineSize);
  DrawText(cr, page.x0, y, b.cycle);
  double x = page.x0 + TextWidth(cr, b.cycle + " ");
  if (b.out_of_date) {
    // The mark a pilot must not miss.
    cairo_set_source_rgb(cr, 0.8, 0, 0);
    UseFont(cr, Weight::kBold, kLineSize);
    DrawText(cr, x, y, "OUT OF DATE");
    x += TextWidth(cr, "OUT OF DATE ");
    SetGrey(cr, 0);
    UseFont(cr, Weight::kRegular, kLineSize);
  }
  DrawTextRight(cr, page.x1, y, "Flight " + b.date);
}

void DrawFooter(cairo_t* cr, const MapView& view, const Box& page) {
  char text[160];
  const LambertConformal& p = view.projection();
  auto lat = [](double d) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f\xC2\xB0%c", std::abs(d), d < 0 ? 'S' : 'N');
    return std::string(t);
  };
  std::snprintf(text, sizeof text,
                "Legs: magnetic course, nm, airway. Lambert conformal conic, %s and %s.",
                lat(p.StandardParallel1()).c_str(), lat(p.StandardParallel2()).c_str());
  SetGrey(cr, 0.3);
  UseFont(cr, Weight::kRegular, kFaintLabelSize);
  DrawText(cr, page.x0, page.y1 - 2, FittedText(cr, text, page.Width()));
}

void DrawFaint(cairo_t* cr, const NearRoute& near, const MapView& view) {
  cairo_save(cr);
  SetGrey(cr, 0.78);
  cairo_set_line_width(cr, 0.5);
  for (const AirwaySegment& s : near.airways) {
    Vec a = view.OnPage(s.from), b = view.OnPage(s.to);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (const GeoPoint& a : near.airports) DrawSymbol(cr, PointKind::kAirport, view.OnPage(a), true);
  for (const MapPoint* v : near.vors) DrawSymbol(cr, PointKind::kVor, view.OnPage(v->at), true);
}

void DrawRoute(cairo_t* cr, const Briefing& b, const MapView& view) {
  cairo_save(cr);
  RouteColour(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (size_t i = 0; i < b.route.size(); ++i) {
    Vec p = view.OnPage(b.route[i].at);
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (const MapPoint& p : b.route) DrawSymbol(cr, p.kind, view.OnPage(p.at), false);
}

void DrawLabel(cairo_t* cr, const Label& label, const PlacedLabel& placed) {
  if (!placed.shown) return;
  cairo_save(cr);
  if (placed.leader) {
    Vec to = placed.box.Nearest(placed.leader_from);
    SetGrey(cr, 0.35);
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, placed.leader_from.x, placed.leader_from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
  }
  // A white ground, so that faint lines under a label do not blur it.
  cairo_rectangle(cr, placed.box.x0, placed.box.y0, placed.box.Width(), placed.box.Height());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  if (label.role == Label::Role::kFaint)
    SetGrey(cr, kFaintGrey);
  else if (label.role == Label::Role::kLeg)
    RouteColour(cr);
  else
    SetGrey(cr, 0);
  UseFont(cr, label.weight, label.size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double baseline =
      placed.box.y0 + (placed.box.Height() - (fe.ascent + fe.descent)) / 2 + fe.ascent;
  DrawText(cr, placed.box.x0 + kLabelPad, baseline, label.text);
  cairo_restore(cr);
}

LabelRequest Request(cairo_t* cr, const Label& label) {
  UseFont(cr, label.weight, label.size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  LabelRequest r;
  r.width = TextWidth(cr, label.text) + 2 * kLabelPad;
  r.height = fe.ascent + fe.descent;
  r.required = label.role != Label::Role::kFaint;
  return r;
}

Box MapFrame(const Box& inner) {
  return {inner.x0, inner.y0 + kHeaderHeight, inner.x1, inner.y1 - kFooterHeight};
}

MapView ViewOn(const Briefing& b, PageDimensions page) {
  std::vector<GeoPoint> points;
  for (const MapPoint& p : b.route) points.push_back(p.at);
  return MapView(points, MapFrame(PageContent(page)));
}

}  // namespace

PageDimensions MapPageDimensions(const Briefing& b, PageDimensions page) {
  PageDimensions turned{page.height, page.width};
  if (b.route.empty()) return page;
  double gain = ViewOn(b, turned).PointsPerNm() / ViewOn(b, page).PointsPerNm();
  return gain >= kTurnedScaleGain ? turned : page;
}

void DrawMapPage(cairo_t* cr, const Briefing& b, PageDimensions page) {
  Box inner = PageContent(page);
  DrawHeader(cr, b, inner);
  Box frame = MapFrame(inner);
  MapView view = ViewOn(b, page);

  cairo_save(cr);
  cairo_rectangle(cr, frame.x0, frame.y0, frame.Width(), frame.Height());
  cairo_clip(cr);
  NearRoute near = Near(b, view);
  DrawFaint(cr, near, view);
  DrawRoute(cr, b, view);
  LabelScene scene;
  scene.area = frame.Grown(-2);
  scene.blocked.push_back(DrawScaleBar(cr, frame, view.PointsPerNm(),
                                       ScaleBarLength(view.PointsPerNm(), frame.Width())));
  scene.blocked.push_back(DrawNorthArrow(cr, frame));

  std::vector<Label> labels;
  std::vector<LabelRequest> requests;
  for (const MapPoint& p : b.route) {
    Vec at = view.OnPage(p.at);
    scene.blocked.push_back(SymbolBox(at, false));
    labels.push_back({PointLabel(p), Weight::kBold, kPointLabelSize, Label::Role::kPoint});
    requests.push_back(Request(cr, labels.back()));
    requests.back().a = at;
  }
  for (size_t i = 0; i + 1 < b.route.size() && i < b.legs.size(); ++i) {
    Vec from = view.OnPage(b.route[i].at), to = view.OnPage(b.route[i + 1].at);
    scene.lines.push_back({from, to});
    labels.push_back({LegLabel(b.legs[i]), Weight::kRegular, kLegLabelSize, Label::Role::kLeg});
    requests.push_back(Request(cr, labels.back()));
    requests.back().anchor = LabelRequest::Anchor::kSegment;
    requests.back().a = from;
    requests.back().b = to;
  }
  for (const GeoPoint& a : near.airports) scene.faint.push_back(SymbolBox(view.OnPage(a), true));
  for (const MapPoint* v : near.vors) scene.faint.push_back(SymbolBox(view.OnPage(v->at), true));
  for (const MapPoint* v : near.vors) {
    labels.push_back({PointLabel(*v), Weight::kRegular, kFaintLabelSize, Label::Role::kFaint});
    requests.push_back(Request(cr, labels.back()));
    requests.back().a = view.OnPage(v->at);
  }
  std::vector<PlacedLabel> placed = PlaceLabels(requests, scene);
  for (size_t i = labels.size(); i-- > 0;) DrawLabel(cr, labels[i], placed[i]);
  cairo_restore(cr);

  cairo_save(cr);
  SetGrey(cr, 0);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, frame.x0, frame.y0, frame.Width(), frame.Height());
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawFooter(cr, view, inner);
}

}  // namespace brief
