#pragma once

#include "page.h"
#include "pc/host/picture.h"

namespace vxprint {

// The raster a page is drawn on, in dots an inch.
struct Raster {
  int dpi_x = 0;
  int dpi_y = 0;
};

// The printer's own dot pitch: that of the page's dots (the finest, when
// the page mixes them), or 80 x 96 for text alone, where the 8 x 16 font
// fills a character at 10 an inch on 6 lines an inch. Text on a coarser
// page of dots takes the smallest whole multiple that gives its glyphs a
// pixel each.
Raster PageRaster(const Page& page);

// The sheet in black on white, letter size, wider up to 14 inches when the
// dots or text reach beyond 8.5; what lies further right is cut off as the
// paper would cut it.
pc::host::Image DrawPage(const Page& page);

}  // namespace vxprint
