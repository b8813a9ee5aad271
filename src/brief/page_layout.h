#pragma once
#include "brief/briefing.h"
#include "brief/geometry.h"

namespace brief {

// The part of a page inside its margins: a quarter inch on a kneeboard
// page, more on larger paper.
Box PageContent(PageDimensions page);

}  // namespace brief
