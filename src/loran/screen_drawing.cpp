#include <algorithm>

#include "common/basic_format.h"
#include "loran/loran_run.h"

namespace loran {

namespace {

constexpr std::string_view kTitle = "L O N G   R A N G E R   P R O G R A M M I N G";
// Every command of the screen, the gaps narrowed to keep the bar in 80 columns.
constexpr std::string_view kKeyBar =
    "F1-F9  1-9  SPACE  Save  Recall  Delete  Xport  Gpx  Options  Help  ESCape";
constexpr uint8_t kVerticalLine = 179;
constexpr int kLineColumns[] = {1, 17, 33, 49, 65, 80};
constexpr int kLastGridRow = kFirstGridRow + kGridRows - 1;  // screen row 22
constexpr int kRouteLabelRow = 24;
constexpr int kRouteLabelColumn = 30;
// The row left empty between the grid and the route label.
constexpr int kNoteRow = 23;
constexpr size_t kNoteWidth = 80;

bool OnGrid(int point) { return point >= 1 && point <= kUnusedCell; }

bool ShowsName(const common::WorksheetState& ws, int point) {
  return point != kUnusedCell && !ws.RouteText[static_cast<size_t>(point)][1].empty();
}

}  // namespace

bool HasRoutePoints(const common::WorksheetState& ws) {
  for (int point = 1; point < kUnusedCell; ++point)
    if (ShowsName(ws, point)) return true;
  return false;
}

int LoranRun::CellWaypoint() const {
  return kGridRows * (state_.CursorColumn - 1) + state_.CursorRow;
}

int LoranRun::RoutePosition(int point) const {
  const auto& route = state_.RouteTable[static_cast<size_t>(state_.CurrentRoute)];
  for (int p = 1; p <= kPositions; ++p)
    if (route[static_cast<size_t>(p)] == point) return p;
  return 0;
}

void LoranRun::WaypointCell(int point, int& row, int& column) {
  column = (point - 1) / kGridRows + 1;
  row = point - kGridRows * column + kGridRows;
}

std::string LoranRun::CellText(int point) const {
  int position = RoutePosition(point);
  std::string text = position != 0 ? std::string{static_cast<char>('0' + position), ' '} : "  ";
  const std::string& name = ws_.RouteText[static_cast<size_t>(point)][1];
  return text + common::UsingText(name, kNameWidth);
}

void LoranRun::WriteCellDigit(int point, char digit) {
  // A saved set may name points that no cell of the grid shows.
  if (!OnGrid(point)) return;
  int row = 0, column = 0;
  WaypointCell(point, row, column);
  screen_.PrintAt(row + kFirstGridRow - 1, GridScreenColumn(column), std::string(1, digit));
}

void LoranRun::DrawCell(bool highlighted) {
  if (highlighted)
    screen_.BarColours();
  else
    screen_.ValueColours();
  screen_.PrintAt(state_.CursorRow + kFirstGridRow - 1, GridScreenColumn(state_.CursorColumn),
                  CellText(CellWaypoint()));
}

void LoranRun::DrawWholeScreen() {
  screen_.Clear();
  screen_.DrawLoranBar(1, kTitle);
  screen_.DrawLoranBar(25, kKeyBar);
  screen_.LineColours();
  for (int row = kFirstGridRow; row <= kLastGridRow; ++row)
    for (int column : kLineColumns)
      screen_.PrintAt(row, column, std::string(1, static_cast<char>(kVerticalLine)));
  screen_.ValueColours();
  for (int column = 1; column <= kGridColumns; ++column)
    for (int row = 1; row <= kGridRows; ++row) {
      int point = kGridRows * (column - 1) + row;
      if (!ShowsName(ws_, point)) continue;
      screen_.PrintAt(row + kFirstGridRow - 1, GridScreenColumn(column), CellText(point));
    }
  MarkCurrentRoute();
}

void LoranRun::MarkCurrentRoute() {
  screen_.ValueColours();
  for (int row = kFirstGridRow; row <= kLastGridRow; ++row)
    for (int column = 1; column <= kGridColumns; ++column)
      screen_.PrintAt(row, GridScreenColumn(column), " ");
  const auto& route = state_.RouteTable[static_cast<size_t>(state_.CurrentRoute)];
  for (int p = 1; p <= kPositions; ++p) {
    int point = route[static_cast<size_t>(p)];
    if (point != 0) WriteCellDigit(point, static_cast<char>('0' + p));
  }
  screen_.TextColours();
  screen_.PrintAt(kRouteLabelRow, kRouteLabelColumn, "Current Loran Route:");
  screen_.ValueColours();
  screen_.Console().Print(common::NumberText(state_.CurrentRoute));
  DrawCell(true);
}

void LoranRun::ShowNote(const std::string& text) {
  if (text.empty()) return;
  screen_.TextColours();
  size_t shown = std::min(text.size(), kNoteWidth);
  screen_.PrintAt(kNoteRow, static_cast<int>((kNoteWidth - shown) / 2) + 1, text.substr(0, shown));
  note_shown_ = true;
}

void LoranRun::ClearNote() {
  if (!note_shown_) return;
  screen_.TextColours();
  screen_.PrintAt(kNoteRow, 1, std::string(kNoteWidth, ' '));
  note_shown_ = false;
}

}  // namespace loran
