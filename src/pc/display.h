#pragma once

#include <cstdint>
#include <optional>

#include "pc/keyboard.h"
#include "pc/screen_view.h"

namespace pc {

// What shows the machine's screen to the user: the terminal, a window, or
// nothing (headless). It may also be the live keyboard.
class Display {
 public:
  virtual ~Display() = default;
  // Draws what changed since the last call.
  virtual void Present(const ScreenView& screen) = 0;
  // How long, in microseconds of real time, until the display has something
  // of its own to show though the screen has not changed (a picture held
  // back, a terminal resized, a blink); nothing when only a change of the
  // screen would. The machine presents the screen then.
  virtual std::optional<int64_t> MicrosToOwnChange() const { return std::nullopt; }
  // The keyboard of this display, or nullptr when it has none.
  virtual KeySource* Keys() { return nullptr; }
  // A tone started; the display may make it heard.
  virtual void Beep(int /*frequency*/) {}
  // The tone ended, after this many clock ticks.
  virtual void BeepEnd(int64_t /*ticks*/) {}
  // The screenshot key was pressed: save a picture of the screen as this
  // display shows it.
  virtual void SaveScreenshot(const ScreenView& /*screen*/) {}
  // Gives the terminal back, before another program takes it over.
  virtual void Suspend() {}
};

}  // namespace pc
