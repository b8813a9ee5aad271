#include "common/basic_format.h"
#include "planner/selection_layout.h"
#include "planner/selection_screen/selection_screen.h"

namespace planner {

namespace {

using namespace selection_layout;
using Fields = SelectionScreenState;

// Code page 437 double-line box characters.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';
constexpr char kTeeLeft = '\xCC';
constexpr char kTeeRight = '\xB9';
constexpr char kArrowUp = 24;
constexpr char kArrowDown = 25;

constexpr int kLeft = 40;
constexpr int kRight = 71;
constexpr int kInner = kRight - kLeft - 1;  // 30 columns inside the box
constexpr int kTopRow = 7;
constexpr int kDividerRow = 16;
constexpr int kBottomRow = 21;
constexpr int kLabelColumn = 45;
constexpr int kHelpColumn = 43;
constexpr int kNumberWidth = 3;
constexpr int kOptionWidth = 3;

std::string Line(int count) { return std::string(static_cast<size_t>(count), kHorizontal); }

}  // namespace

void SelectionScreen::DrawCriteriaPanel() {
  screen_.TextColours();
  screen_.PrintAt(kTopRow, kLeft,
                  kTopLeft + Line(5) + " Selection Criteria " + Line(5) + kTopRight);
  for (int row = kTopRow + 1; row < kBottomRow; ++row) {
    screen_.PrintAt(row, kLeft, std::string{kVertical});
    screen_.PrintAt(row, kRight, std::string{kVertical});
  }
  screen_.PrintAt(Fields::kOnlyDmeField + kFieldRowOffset, kLabelColumn, "Only DME VOR (Y/N)");
  screen_.PrintAt(Fields::kVorField + kFieldRowOffset, kLabelColumn, "VOR          (Y/N)");
  screen_.PrintAt(Fields::kAirportField + kFieldRowOffset, kLabelColumn, "Airport      (Y/N)");
  screen_.PrintAt(Fields::kDistanceField + kFieldRowOffset, kLabelColumn, "Distance      (nm)");
  screen_.PrintAt(kDividerRow, kLeft, kTeeLeft + Line(kInner) + kTeeRight);
  screen_.PrintAt(kDividerRow + 1, kHelpColumn,
                  std::string("Press ") + kArrowUp + " and " + kArrowDown + " to move");
  screen_.PrintAt(kDividerRow + 2, kHelpColumn, "cursor.  Define selection");
  screen_.PrintAt(kDividerRow + 3, kHelpColumn, "criteria or press 'V' or");
  screen_.PrintAt(kDividerRow + 4, kHelpColumn, "'J' for airway planning.");
  screen_.PrintAt(kBottomRow, kLeft, kBottomLeft + Line(kInner) + kBottomRight);
}

std::string SelectionScreen::FieldValue() const {
  int field = state_.CriteriaCursor;
  if (field == Fields::kDistanceField) return common::UsingWhole(ws_.VorSpacing, kNumberWidth);
  return common::UsingText(ws_.SelectOption[static_cast<size_t>(field)], kOptionWidth);
}

void SelectionScreen::HighlightField() {
  screen_.BarColours();
  screen_.PrintAt(state_.CriteriaCursor + kFieldRowOffset, kValueColumn, FieldValue());
  screen_.TextColours();
}

void SelectionScreen::PlainField() {
  screen_.PrintAt(state_.CriteriaCursor + kFieldRowOffset, kValueColumn, FieldValue());
}

// The fields form a ring 0, 1, 2, 5; rows 12 and 13 hold no field.
void SelectionScreen::CursorUp() {
  PlainField();
  int& cursor = state_.CriteriaCursor;
  --cursor;
  if (cursor == Fields::kDistanceField - 1) cursor = Fields::kAirportField;
  if (cursor < 0) cursor = Fields::kDistanceField;
  AfterCursorMove();
}

void SelectionScreen::CursorDown() {
  PlainField();
  int& cursor = state_.CriteriaCursor;
  ++cursor;
  if (cursor == Fields::kAirportField + 1) cursor = Fields::kDistanceField;
  if (cursor > Fields::kDistanceField) cursor = Fields::kOnlyDmeField;
  AfterCursorMove();
}

// Leaving a changed field runs the selection again, so the list always
// shows the route for the criteria beside it.
void SelectionScreen::AfterCursorMove() {
  HighlightField();
  DrawKeyBar();
  if (state_.CriteriaChanged) RerunSelection();
}

void SelectionScreen::RerunSelection() {
  state_.CriteriaChanged = false;
  plan_.PlanNavaid[0] = 0;
  plan_.PlanCount = 0;
  for (int i = 0; i < kListLines; ++i)
    screen_.PrintAt(kFirstListRow + i, kNameColumn, std::string(kNameWidth + 2, ' '));
  ShowWaitingText();
  selection_.SelectWaypoints();
  EndSelection();
}

void SelectionScreen::CriteriaKey(const std::string& key) {
  if (state_.CriteriaCursor == Fields::kDistanceField)
    DistanceKey(key[0]);
  else
    OptionKey(key[0]);
}

void SelectionScreen::OptionKey(char key) {
  int field = state_.CriteriaCursor;
  auto set = [key, field](PlannerContext::Switches& o) {
    if (key == 'Y') {
      if (field == Fields::kOnlyDmeField) {
        // Only VORs with DME excludes every other kind, the hidden ones too.
        o[0] = kYes;
        for (size_t i = 1; i < o.size(); ++i) o[i] = kNo;
      } else {
        o[static_cast<size_t>(field)] = kYes;
        o[0] = kNo;
      }
    } else {
      o[static_cast<size_t>(field)] = kNo;
    }
  };
  // A choice made on the panel is the pilot's own, airway plan or not.
  context_.ChangeSwitches(set);
  state_.CriteriaChanged = true;
  CursorDown();
}

}  // namespace planner
