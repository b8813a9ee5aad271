#include "pc/key_codes.h"
#include "planner/help_pages.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

namespace {
constexpr int kPageStep = 20;
constexpr int kLastPageTop = 90;  // PgDn past the last page shows the first
}  // namespace

void SelectionScreen::SelectionKeyLoop() {
  for (;;) SelectionKey(UpperKey(screen_.ReadKey()));
}

void SelectionScreen::SelectionKey(const std::string& key) {
  if (key == kAltQKey) context_.ReturnToWorksheet(common::request::kAltQ);
  if (key == kF1Key) {
    screen_.ShowHelp(SelectionListHelp());  // digits being typed stay
    return;
  }
  SelectionScreenState& s = state_;
  if (s.CriteriaCursor != SelectionScreenState::kDistanceField) s.DistanceEntry.clear();
  if (key.size() == 2) {
    // Paging or moving away would lose digits being typed.
    if (!s.DistanceEntry.empty())
      screen_.Beep();
    else
      PageOrCursorKey(key[1]);
    return;
  }
  if (s.CriteriaCursor == SelectionScreenState::kDistanceField)
    CriteriaKey(key);
  else
    OptionFieldKey(key[0]);
}

void SelectionScreen::PageOrCursorKey(char scan) {
  int& top = state_.ListTop;
  switch (static_cast<uint8_t>(scan)) {
    case pc::key::kUp:
      CursorUp();
      break;
    case pc::key::kDown:
      CursorDown();
      break;
    case pc::key::kPgUp:
      top = std::max(top - kPageStep, 0);
      ShowSelectionList();
      break;
    case pc::key::kPgDn:
      top += kPageStep;
      if (top > kLastPageTop) top = 0;
      ShowSelectionList();
      break;
    default:
      screen_.Beep();
  }
}

void SelectionScreen::OptionFieldKey(char key) {
  switch (key) {
    case 'Y':
    case 'N':
      CriteriaKey(std::string(1, key));
      break;
    case pc::key::kEnter:
      CursorDown();
      break;
    default:
      SelectionCommand(key);
  }
}

// The commands that leave the list for another screen or for the worksheet.
void SelectionScreen::SelectionCommand(char key) {
  switch (key) {
    case 'V':
    case 'J':
      context_.PromptDisk3();
      RunAirwayForm(key == 'J' ? airway_kind::kJet : airway_kind::kVictor);
      break;
    case 'W':
      context_.HandBackRoute();
    case 'G':
      ShowRouteDisplay();
      break;
    case pc::key::kEscape:
      EscapeConfirmation();
      break;
    default:
      screen_.Beep();
  }
}

// Whatever the airway planner did, the list shows its route again: on the
// page it was on, unless a new plan ends before that page, which would look
// like a plan that failed.
void SelectionScreen::RunAirwayForm(int AirwayKind) {
  if (airways_.RunAirwayForm(AirwayKind) == AirwayOutcome::kPlanned &&
      state_.ListTop >= context_.plan().PlanCount)
    state_.ListTop = 0;
  RedrawSelectionScreen();
}

}  // namespace planner
