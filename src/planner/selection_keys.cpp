#include "pc/key_codes.h"
#include "planner/planner_run.h"

namespace planner {

namespace {
constexpr int kPageStep = 20;
constexpr int kLastPageTop = 90;  // PgDn past the last page shows the first
}  // namespace

void PlannerRun::SelectionKeyLoop() {
  for (;;) SelectionKey(UpperKey(screen_.ReadKey()));
}

void PlannerRun::SelectionKey(const std::string& key) {
  if (key == kAltQKey) ReturnToWorksheet(common::request::kAltQ);
  SelectionScreenState& s = selection_screen_;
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

void PlannerRun::PageOrCursorKey(char scan) {
  int& top = selection_screen_.ListTop;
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

void PlannerRun::OptionFieldKey(char key) {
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
void PlannerRun::SelectionCommand(char key) {
  switch (key) {
    case 'V':
    case 'J':
      PromptDisk3();
      RunAirwayForm(key == 'J' ? 1 : 0);
      break;
    case 'W':
      HandBackRoute();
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

}  // namespace planner
