#pragma once
#include <cairo.h>

#include "brief/briefing.h"

namespace brief {

// The navigation log from the second page on: the column heads on every
// page, a leg's lines kept together, numbers right-aligned, nothing smaller
// than 8 points; after the last leg the totals, the winds' source and the
// route string. Each page is shown (cairo_show_page) when done. total_pages
// counts the map page too.
void DrawLogPages(cairo_t* cr, const Briefing& briefing, PageDimensions page, int& total_pages);

}  // namespace brief
