#include "common/key_help.h"

#include <algorithm>

#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "common/text.h"
#include "pc/video_state.h"

namespace common {

namespace {

constexpr int kWidth = 80;
constexpr int kTitleRow = 1;
constexpr int kFirstRow = 3;
constexpr int kLastRow = 24;
constexpr int kBarRow = 25;
constexpr int kLinesPerPage = kLastRow - kFirstRow + 1;
constexpr size_t kLeftMargin = 1;
constexpr size_t kWidestKeys = 20;
constexpr size_t kGap = 2;

int Colour(float value) { return static_cast<int>(RoundHalfEven(value)); }

void Bar(pc::Machine& machine, const WorksheetState& ws, int row, const std::string& text) {
  pc::Console& console = machine.console();
  console.Color(Colour(ws.ColorBarText), Colour(ws.ColorBarBack));
  console.Locate(row, 1);
  console.Print(std::string(kWidth, ' '));
  std::string shown = text.substr(0, kWidth);
  console.Locate(row, static_cast<int>(1 + (kWidth - shown.size()) / 2));
  console.Print(shown);
}

}  // namespace

std::vector<std::string> HelpLines(const HelpPage& page) {
  size_t keys_width = 0;
  for (const KeyHelp& entry : page.keys) keys_width = std::max(keys_width, entry.keys.size());
  keys_width = std::min(keys_width, kWidestKeys);
  const size_t indent = kLeftMargin + keys_width + kGap;
  std::vector<std::string> lines;
  for (const KeyHelp& entry : page.keys) {
    std::string first = std::string(kLeftMargin, ' ') + entry.keys;
    first.resize(std::max(first.size() + 1, indent), ' ');
    std::vector<std::string> parts = WrappedLines(entry.does, kWidth - first.size());
    lines.push_back(first + parts.front());
    for (size_t i = 1; i < parts.size(); ++i)
      lines.push_back(std::string(first.size(), ' ') + parts[i]);
  }
  if (!page.keys.empty() && !page.notes.empty()) lines.emplace_back();
  for (const std::string& note : page.notes)
    for (const std::string& part : WrappedLines(note, kWidth - kLeftMargin))
      lines.push_back(std::string(kLeftMargin, ' ') + part);
  return lines;
}

void ShowHelpPage(pc::Machine& machine, const WorksheetState& ws, const HelpPage& page) {
  pc::VideoState before = pc::VideoState::Take(machine);
  machine.graphics().TextScreen();
  pc::Console& console = machine.console();
  std::vector<std::string> lines = HelpLines(page);
  const int pages =
      std::max(1, static_cast<int>((lines.size() + kLinesPerPage - 1) / kLinesPerPage));
  for (int shown = 0; shown < pages; ++shown) {
    console.Color(Colour(ws.ColorText), Colour(ws.ColorBack));
    console.Border(Colour(ws.ColorBorder));
    console.Cls();
    console.ShowCursor(false);
    Bar(machine, ws, kTitleRow, SpacedTitle(page.title));
    console.Color(Colour(ws.ColorText), Colour(ws.ColorBack));
    for (int i = 0; i < kLinesPerPage; ++i) {
      size_t at = static_cast<size_t>(shown * kLinesPerPage + i);
      if (at >= lines.size()) break;
      console.Locate(kFirstRow + i, 1);
      console.Print(lines[at].substr(0, kWidth));
    }
    bool last = shown == pages - 1;
    Bar(machine, ws, kBarRow,
        last ? page.back
             : "Any key: page " + std::to_string(shown + 2) + " of " + std::to_string(pages) +
                   "   Esc goes back");
    pc::KeyPress key = WaitForKey(machine);
    if (key.ascii == pc::key::kEscape) break;
  }
  before.Restore(machine);
}

}  // namespace common
