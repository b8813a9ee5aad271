#pragma once
#include <cairo.h>

#include "brief/briefing.h"

namespace brief {

// Page 1: the title, the data cycle and the date above the route drawn to
// scale over the faint network, every point and leg labelled, with a scale
// bar, a north arrow and the projection's name.
void DrawMapPage(cairo_t* cr, const Briefing& briefing, PageDimensions page);

}  // namespace brief
