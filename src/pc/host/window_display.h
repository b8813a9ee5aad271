#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "pc/display.h"
#include "pc/host/picture.h"
#include "pc/host/screenshot.h"
#include "pc/host/window_frame.h"

namespace pc::host {

struct WindowOptions {
  bool sound = true;
  std::string title;
};

// The screen and keyboard in a window of its own, through SDL: the text
// screen in the 8 x 16 font with blink, cursor and border colour, graphics
// pixel for pixel, in the 4:3 shape, the speaker's tones as a square wave.
//
// Closing the window ends the program its own way: the next look at the
// keyboard throws QuitRequest (kWindowClosed). Ctrl-C in it raises SIGINT, as
// in the terminal. A chained program's window opens where this one was and as large, and is
// shown only once it has something to show. Only one may exist at a time:
// SDL's state is the process's.
class WindowDisplay final : public Display, public KeySource {
 public:
  // nullptr and a message for the user when no window can be opened (no
  // display to open it on). A missing sound device only silences it.
  static std::unique_ptr<WindowDisplay> Open(const WindowOptions& options, std::string& error);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void Present(const ScreenView& screen) override;
  // The next blink of the cursor or of blinking text, the window's first
  // showing; where SDL's events come through no descriptor the machine can
  // wait on, the next look at them.
  std::optional<int64_t> MicrosToOwnChange() const override;
  KeySource* Keys() override { return this; }
  // The connection to the X server, where the window is on one: events
  // arrive through it.
  int WaitDescriptor() const override { return closed_ ? -1 : event_fd_; }
  void Beep(int frequency) override;
  void BeepEnd(int64_t ticks) override;
  void Suspend() override;
  // The picture as Capture gives it, into the working folder; the window's
  // title and standard error say where it went or why it could not.
  void SaveScreenshot(const ScreenView& screen) override;
  std::optional<KeyPress> PollKey() override;

  // The screen drawn as the window draws it and read back from the window's
  // renderer: the picture without the border around it, blinking text shown
  // and no cursor. Nothing when it cannot be read.
  std::optional<Image> Capture(const ScreenView& screen);

 private:
  struct Sdl;
  // What was last drawn, to draw only when it changed.
  struct Shown {
    std::vector<uint16_t> cells;
    uint64_t graphics_changes = 0;
    bool graphics = false;
    int cursor_row = -1;
    int cursor_column = -1;
    bool cursor_visible = false;
    bool blinking = false;
    uint8_t border = 0;
    FrameMoment moment;
    int width = 0;
    int height = 0;
    bool operator==(const Shown&) const = default;
  };

  WindowDisplay(std::unique_ptr<Sdl> sdl, const WindowOptions& options);
  void Pump();
  void InterruptByCtrlC();
  // Draws the screen into the renderer; false when it cannot.
  bool Draw(const ScreenView& screen, FrameMoment moment, PictureRect& rect);
  FrameMoment MomentNow(const ScreenView& screen) const;
  Shown Describe(const ScreenView& screen, FrameMoment moment) const;
  void ShowWhenReady(const ScreenView& screen);

  std::unique_ptr<Sdl> sdl_;
  std::string title_;
  // The title tells where a screenshot went until then.
  std::optional<std::chrono::steady_clock::time_point> title_note_until_;
  std::deque<KeyPress> pending_;
  bool drop_text_ = false;  // the text of a key already taken with Ctrl or Alt
  std::optional<Shown> shown_;
  Frame frame_;
  Screenshots shots_;
  std::chrono::steady_clock::time_point opened_;
  std::chrono::steady_clock::time_point last_look_;
  int event_fd_ = -1;
  bool visible_ = false;
  bool closed_ = false;
};

}  // namespace pc::host
