#pragma once
#include <cairo.h>

#include "brief/briefing.h"
#include "brief/geometry.h"

namespace brief {

// The chart symbols of the points: a hexagon for a VOR, a circle for an
// airport, a dotted ring for an NDB, a triangle for an intersection, a
// square for any other point. Faint ones are small and grey.
void DrawSymbol(cairo_t* cr, PointKind kind, Vec at, bool faint);
// The room a symbol takes, which labels keep clear of.
Box SymbolBox(Vec at, bool faint);

// A scale bar of length_nm at the lower left of the frame and a north arrow
// at its upper right; each returns the box it covers.
Box DrawScaleBar(cairo_t* cr, const Box& frame, double points_per_nm, double length_nm);
Box DrawNorthArrow(cairo_t* cr, const Box& frame);

}  // namespace brief
