// A small program for the terminal tests: box characters and colours on the
// screen, every key it receives echoed as "[ascii,scan]". Alt-X ends it
// normally; Alt-C hands the terminal to a shell the way a chain does.
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "pc/graphics_video.h"
#include "pc/host/terminal_display.h"
#include "pc/io_bus.h"
#include "pc/memory.h"
#include "pc/screen_view.h"
#include "pc/text_video.h"

namespace {

constexpr uint8_t kTitleAttr = 0x1E;  // yellow on blue
constexpr uint8_t kBlinkAttr = 0x8C;  // blinking light red
constexpr uint8_t kPlainAttr = 0x07;
constexpr int kEchoFirstRow = 8;
constexpr int kEchoLastRow = 20;
constexpr auto kIdle = std::chrono::milliseconds(5);

void Print(pc::TextVideo& video, int row, int column, const std::string& text, uint8_t attr) {
  for (char c : text) video.Put(row, column++, static_cast<uint8_t>(c), attr);
}

void DrawFixed(pc::TextVideo& video) {
  Print(video, 0, 0, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", kTitleAttr);
  Print(video, 1, 0, "\xBA PROBE \xBA", kTitleAttr);
  Print(video, 2, 0, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", kTitleAttr);
  Print(video, 3, 0, "\xB0\xB1\xB2\xDB", kPlainAttr);
  Print(video, 3, 10, "BLINK", kBlinkAttr);
  Print(video, 5, 0, "PID " + std::to_string(getpid()), kPlainAttr);
  Print(video, 6, 0, "READY", kPlainAttr);
  video.SetCursorVisible(false);
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<pc::Display> display = pc::host::MakeTerminalDisplay(error);
  if (!display) {
    std::cerr << error << '\n';
    return 1;
  }
  pc::Memory memory;
  pc::TextVideo video(memory);
  pc::IoBus bus;
  pc::GraphicsVideo graphics(memory, bus);
  DrawFixed(video);
  int row = kEchoFirstRow;
  int column = 0;
  for (;;) {
    while (std::optional<pc::KeyPress> k = display->Keys()->PollKey()) {
      if (*k == pc::key::Extended(pc::key::kAltX)) return 0;
      if (*k == pc::key::Extended(pc::key::AltScan('C'))) {
        display->Suspend();
        execl("/bin/sh", "sh", "-c", "stty -a; echo CHAINED", static_cast<char*>(nullptr));
        return 2;
      }
      std::string token = "[" + std::to_string(k->ascii) + "," + std::to_string(k->scan) + "]";
      if (column + static_cast<int>(token.size()) > pc::TextVideo::kColumns) {
        column = 0;
        if (++row > kEchoLastRow) row = kEchoFirstRow;
      }
      Print(video, row, column, token, kPlainAttr);
      column += static_cast<int>(token.size());
    }
    display->Present(pc::ScreenView(video, graphics));
    std::this_thread::sleep_for(kIdle);
  }
}
