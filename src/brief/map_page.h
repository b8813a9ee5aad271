#pragma once
#include <cairo.h>

#include "brief/briefing.h"

namespace brief {

// Page 1: the title, the data cycle and the date above the route drawn to
// scale over the faint network, every point and leg labelled, with a scale
// bar, a north arrow and the projection's name.
void DrawMapPage(cairo_t* cr, const Briefing& briefing, PageDimensions page);

// The paper of page 1: the page as it is, or turned on its side where the
// route is so much wider than tall (most of a long east-west flight) that
// it shows it at a clearly larger scale; the log pages keep the page.
PageDimensions MapPageDimensions(const Briefing& briefing, PageDimensions page);

}  // namespace brief
