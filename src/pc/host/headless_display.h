#pragma once
#include <iostream>

#include "pc/display.h"
#include "pc/host/picture.h"
#include "pc/host/screenshot.h"

namespace pc::host {

// No screen and no keyboard: the screen lives only in video memory, to be
// dumped or inspected.
class HeadlessDisplay : public Display {
 public:
  void Present(const ScreenView&) override {}
  void SaveScreenshot(const ScreenView& screen) override {
    shots_.Save(RenderScreen(screen));
    shots_.Report(std::cerr);
  }

 private:
  Screenshots shots_;
};

}  // namespace pc::host
