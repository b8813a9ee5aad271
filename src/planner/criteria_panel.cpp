#include "common/basic_format.h"
#include "planner/planner_run.h"
#include "planner/selection_layout.h"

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

void PlannerRun::DrawCriteriaPanel() {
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

std::string PlannerRun::FieldValue() const {
  int field = selection_screen_.CriteriaCursor;
  if (field == Fields::kDistanceField) return common::UsingWhole(ws_.VorSpacing, kNumberWidth);
  return common::UsingText(ws_.SelectOption[static_cast<size_t>(field)], kOptionWidth);
}

void PlannerRun::HighlightField() {
  screen_.BarColours();
  screen_.PrintAt(selection_screen_.CriteriaCursor + kFieldRowOffset, kValueColumn, FieldValue());
  screen_.TextColours();
}

void PlannerRun::PlainField() {
  screen_.PrintAt(selection_screen_.CriteriaCursor + kFieldRowOffset, kValueColumn, FieldValue());
}

// The fields form a ring 0, 1, 2, 5; rows 12 and 13 hold no field.
void PlannerRun::CursorUp() {
  PlainField();
  int& cursor = selection_screen_.CriteriaCursor;
  --cursor;
  if (cursor == Fields::kDistanceField - 1) cursor = Fields::kAirportField;
  if (cursor < 0) cursor = Fields::kDistanceField;
  AfterCursorMove();
}

void PlannerRun::CursorDown() {
  PlainField();
  int& cursor = selection_screen_.CriteriaCursor;
  ++cursor;
  if (cursor == Fields::kAirportField + 1) cursor = Fields::kDistanceField;
  if (cursor > Fields::kDistanceField) cursor = Fields::kOnlyDmeField;
  AfterCursorMove();
}

// Leaving a changed field runs the selection again, so the list always
// shows the route for the criteria beside it.
void PlannerRun::AfterCursorMove() {
  HighlightField();
  DrawKeyBar();
  if (selection_screen_.CriteriaChanged) RerunSelection();
}

void PlannerRun::RerunSelection() {
  selection_screen_.CriteriaChanged = false;
  plan_.PlanNavaid[0] = 0;
  plan_.PlanCount = 0;
  for (int i = 0; i < kListLines; ++i)
    screen_.PrintAt(kFirstListRow + i, kNameColumn, std::string(kNameWidth + 2, ' '));
  ShowWaitingText();
  SelectWaypoints();
  EndSelection();
}

void PlannerRun::CriteriaKey(const std::string& key) {
  if (selection_screen_.CriteriaCursor == Fields::kDistanceField)
    DistanceKey(key[0]);
  else
    OptionKey(key[0]);
}

void PlannerRun::OptionKey(char key) {
  int field = selection_screen_.CriteriaCursor;
  auto set = [key, field](std::array<std::string, 5>& o) {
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
  set(ws_.SelectOption);
  // A choice made on the panel is the pilot's own, airway plan or not.
  if (pilot_switches_) set(*pilot_switches_);
  selection_screen_.CriteriaChanged = true;
  CursorDown();
}

}  // namespace planner
