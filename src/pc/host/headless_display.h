#pragma once
#include "pc/display.h"

namespace pc::host {

// No screen and no keyboard: the screen lives only in video memory, to be
// dumped or inspected.
class HeadlessDisplay : public Display {
 public:
  void Present(const ScreenView&) override {}
};

}  // namespace pc::host
