#include "brief/page_layout.h"

#include <algorithm>

namespace brief {

Box PageContent(PageDimensions page) {
  constexpr double kLeastMargin = 18, kMarginShare = 0.05;
  double margin = std::max(kLeastMargin, page.width * kMarginShare);
  return {margin, margin, page.width - margin, page.height - margin};
}

}  // namespace brief
