#include "worksheet/run/worksheet_screen.h"

#include <algorithm>

#include <cctype>

#include "common/basic_format.h"
#include "common/machine_routines.h"

namespace worksheet {

namespace {
constexpr int kBeepFrequency = 800;
constexpr int kBeepTicks = 4;
constexpr uint8_t kFirstPrintable = 32;
constexpr uint8_t kLastPrintable = 126;

int Colour(float value) { return static_cast<int>(common::RoundHalfEven(value)); }
}  // namespace

void WorksheetScreen::TextColours() {
  machine_.console().Color(Colour(ws_.ColorText), Colour(ws_.ColorBack));
}
void WorksheetScreen::ValueColours() {
  machine_.console().Color(Colour(ws_.ColorValue), Colour(ws_.ColorBack));
}
void WorksheetScreen::BarColours() {
  machine_.console().Color(Colour(ws_.ColorBarText), Colour(ws_.ColorBarBack));
}

void WorksheetScreen::Begin(const std::string& title) {
  TextColours();
  machine_.console().Border(Colour(ws_.ColorBorder));
  machine_.console().Cls();
  machine_.console().ShowCursor(false);
  DrawBar(1, common::SpacedTitle(title));
}

void WorksheetScreen::DrawBar(int row, const std::string& text) {
  pc::Console& console = machine_.console();
  BarColours();
  console.Locate(row, 1);
  console.Print(std::string(kWidth, ' '));
  std::string shown = text.substr(0, kWidth);
  console.Locate(row, static_cast<int>(1 + (kWidth - shown.size()) / 2));
  console.Print(shown);
  TextColours();
}

void WorksheetScreen::PrintAt(int row, int column, const std::string& text) {
  machine_.console().Locate(row, column);
  machine_.console().Print(text.substr(0, static_cast<size_t>(kWidth - column + 1)));
}

void WorksheetScreen::Message(const std::string& text) {
  TextColours();
  PrintAt(kMessageRow, 1, common::UsingText(text, kWidth));
}

std::string WorksheetScreen::ReadKey() {
  pc::KeyPress key = common::WaitForKey(machine_);
  if (key.ascii == 0) return ExtendedKey(key.scan);
  return std::string(1, static_cast<char>(std::toupper(key.ascii)));
}

void WorksheetScreen::Beep() { common::PlayTone(machine_, kBeepFrequency, kBeepTicks); }

std::optional<std::string> WorksheetScreen::ReadLine(const std::string& prompt, size_t max_length,
                                                     bool upper, const std::string& initial,
                                                     Initial how) {
  std::string text = initial.substr(0, max_length);
  size_t at = text.size();
  bool marked = how == Initial::kReplace && !text.empty();
  const int first_column = static_cast<int>(prompt.size()) + 1;
  // The row shows a window onto a longer text, keeping the cursor in it; a
  // "<" in the prompt's last cell and a ">" in the row's last cell say that
  // more of the text lies to that side.
  const size_t window =
      static_cast<size_t>(kWidth - 1) - std::min<size_t>(prompt.size(), kWidth - 2);
  size_t left = 0;
  pc::Console& console = machine_.console();
  for (;;) {
    // The cursor in the window (at the end it needs a cell of its own), and
    // no room left empty at the right while the start is out of sight.
    if (at < left) left = at;
    if (at > left + window - 1) left = at - (window - 1);
    if (left > 0 && text.size() < left + window - 1)
      left = text.size() > window - 1 ? text.size() - (window - 1) : 0;
    Message(prompt);
    if (left > 0 && first_column > 1) PrintAt(kMessageRow, first_column - 1, "<");
    if (text.size() > left + window) PrintAt(kMessageRow, kWidth, ">");
    if (marked)
      BarColours();
    else
      ValueColours();
    PrintAt(kMessageRow, first_column, text.substr(left, window));
    console.Locate(kMessageRow, first_column + static_cast<int>(at - left));
    console.ShowCursor(true);
    pc::KeyPress key = common::WaitForKey(machine_);
    console.ShowCursor(false);
    if (key.ascii == pc::key::kEnter) {
      TextColours();
      return text;
    }
    if (key.ascii == pc::key::kEscape || (key.ascii == 0 && key.scan == pc::key::kAltQ)) {
      Message("");
      return std::nullopt;
    }
    bool printable = key.ascii >= kFirstPrintable && key.ascii <= kLastPrintable;
    if (printable && marked) {
      text.clear();
      at = 0;
    }
    marked = false;
    if (key.ascii == pc::key::kBackspace) {
      if (at > 0) text.erase(--at, 1);
    } else if (key.ascii == 0 && key.scan == pc::key::kDelete) {
      if (at < text.size()) text.erase(at, 1);
    } else if (key.ascii == 0 && key.scan == pc::key::kLeft) {
      if (at > 0) --at;
    } else if (key.ascii == 0 && key.scan == pc::key::kRight) {
      if (at < text.size()) ++at;
    } else if (key.ascii == 0 && key.scan == pc::key::kHome) {
      at = 0;
    } else if (key.ascii == 0 && key.scan == pc::key::kEnd) {
      at = text.size();
    } else if (printable && text.size() < max_length) {
      char c = static_cast<char>(key.ascii);
      text.insert(at++, 1,
                  upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    } else {
      Beep();
    }
  }
}

}  // namespace worksheet
