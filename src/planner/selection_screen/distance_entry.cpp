#include "common/basic_format.h"
#include "pc/key_codes.h"
#include "planner/selection_layout.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

namespace {

constexpr size_t kLongestEntry = 3;
constexpr float kShortestSpacing = 10;
constexpr float kLongestSpacing = 200;
constexpr int kNumberWidth = 3;

bool IsDigit(char key) { return key >= '0' && key <= '9'; }

}  // namespace

// Keys with the cursor on the distance field: digits build a new distance,
// Enter takes it, and the commands work here too.
void SelectionScreen::DistanceKey(char key) {
  std::string& entry = state_.DistanceEntry;
  switch (key) {
    case 'W':
    case 'V':
    case 'J':
    case 'G':
      SelectionCommand(key);
      return;
    case pc::key::kBackspace:
      if (entry.empty())
        screen_.Beep();
      else if (entry.size() == 1)
        CancelDistanceEntry();
      else {
        entry.pop_back();
        ShowDistanceEntry();
      }
      return;
    case pc::key::kEnter:
      if (!entry.empty()) {
        ws_.VorSpacing = static_cast<float>(std::stoi(entry));
        entry.clear();
        DrawKeyBar();
        if (ws_.VorSpacing > kLongestSpacing) ws_.VorSpacing = kLongestSpacing;
        if (ws_.VorSpacing < kShortestSpacing) ws_.VorSpacing = kShortestSpacing;
        selection_.SetSpacing();
        state_.CriteriaChanged = true;
      }
      CursorDown();
      return;
    case pc::key::kEscape:
      if (entry.empty())
        SelectionCommand(key);
      else
        CancelDistanceEntry();
      return;
    default:
      break;
  }
  if (!IsDigit(key)) {
    screen_.Beep();
    return;
  }
  entry += key;
  DrawKeyBar();
  if (entry.size() > kLongestEntry) {
    // Too many digits: the entry is dropped and the cursor moves on.
    entry.clear();
    CursorDown();
    return;
  }
  ShowDistanceEntry();
}

void SelectionScreen::ShowDistanceEntry() {
  using namespace selection_layout;
  screen_.BarColours();
  screen_.PrintAt(SelectionScreenState::kDistanceField + kFieldRowOffset, kValueColumn,
                  common::UsingWhole(std::stoi(state_.DistanceEntry), kNumberWidth));
  screen_.TextColours();
}

void SelectionScreen::CancelDistanceEntry() {
  state_.DistanceEntry.clear();
  DrawKeyBar();
  HighlightField();
}

}  // namespace planner
