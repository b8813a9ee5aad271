#include "pc/key_codes.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

namespace {
constexpr int kColumn = 10;
}  // namespace

// Leaving without the selected waypoints loses the work: ask first.
void SelectionScreen::EscapeConfirmation() {
  screen_.Clear();
  screen_.DrawBar(1, "Escape To The Worksheet");
  screen_.PrintAt(8, kColumn, "This will return to the worksheet without adding any");
  screen_.PrintAt(9, kColumn, "of the automatically selected waypoints to your current route.");
  screen_.PrintAt(12, kColumn, "Are you sure you wish to do this (Y/N)?");
  screen_.ShowMakeSelection();
  for (;;) {
    std::string key = UpperKey(screen_.ReadKey());
    if (key == kAltQKey) context_.ReturnToWorksheet(common::request::kAltQ);
    if (key == "Y") context_.ReturnToWorksheet();
    if (key == "N" || key == std::string(1, static_cast<char>(pc::key::kEscape))) {
      screen_.Clear();
      RedrawSelectionScreen();
      return;
    }
    screen_.Beep();
  }
}

}  // namespace planner
