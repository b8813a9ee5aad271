#include "common/chain.h"
#include "loran/help_pages.h"
#include "loran/loran_run.h"
#include "pc/key_codes.h"

namespace loran {

namespace {

constexpr int kQuestionRow = 12;
constexpr int kQuestionColumn = 28;

bool IsExtended(pc::KeyPress key, uint8_t scan) { return key.ascii == 0 && key.scan == scan; }

std::optional<CursorMove> MoveOf(pc::KeyPress key) {
  if (key.ascii == pc::key::kEnter) return CursorMove::kEnter;
  if (key.ascii != 0) return std::nullopt;
  switch (key.scan) {
    case pc::key::kUp:
      return CursorMove::kUp;
    case pc::key::kDown:
      return CursorMove::kDown;
    case pc::key::kLeft:
      return CursorMove::kLeft;
    case pc::key::kRight:
      return CursorMove::kRight;
    case pc::key::kHome:
      return CursorMove::kHome;
    case pc::key::kEnd:
      return CursorMove::kEnd;
    default:
      return std::nullopt;
  }
}

constexpr uint8_t kF9 = pc::key::kF1 + kRoutes - 1;

}  // namespace

void LoranRun::KeyLoop() {
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    ClearNote();
    if (IsExtended(key, pc::key::kAltX)) {
      state_.DiagnosticMode = true;
      key = pc::key::Char('X');
    }
    if (IsExtended(key, pc::key::kAltQ)) {
      screen_.TextColours();
      ws_.WsParam[common::param::kRequest] = common::request::kAltQ;
      ChainToWorksheet();
    }
    if (key.ascii == pc::key::kEscape) {
      if (!state_.SetModified) ChainToWorksheet();
      AskReturnToWorksheet();
      continue;
    }
    if (key.ascii == ' ' || key.ascii == '0' || IsExtended(key, pc::key::kDelete)) {
      RemovePoint();
      continue;
    }
    if (key.ascii >= '1' && key.ascii <= '9') {
      PlacePoint(key.ascii - '0');
      continue;
    }
    if (key.ascii == 0 && key.scan >= pc::key::kF1 && key.scan <= kF9) {
      state_.CurrentRoute = key.scan - pc::key::kF1 + 1;
      MarkCurrentRoute();
      continue;
    }
    if (std::optional<CursorMove> move = MoveOf(key)) {
      MoveCursorAndRedraw(*move);
      continue;
    }
    switch (key.ascii) {
      case 'S':
        SaveRouteSet();
        break;
      case 'R':
        RecallRouteSet();
        break;
      case 'D':
        DeleteRouteSet();
        break;
      case 'X':
        ExportCommand();
        break;
      case 'G':
        GpxCommand();
        break;
      case 'O':
        OptionsScreen();
        break;
      case 'H':
      case '?':
        common::ShowHelpPage(machine_, ws_, ProgrammingHelp());
        break;
      default:
        screen_.Beep();
        break;
    }
  }
}

void LoranRun::MoveCursorAndRedraw(CursorMove move) {
  DrawCell(false);
  MoveCursor(move, state_.CursorColumn, state_.CursorRow);
  DrawCell(true);
}

void LoranRun::RemovePoint() {
  int position = RoutePosition(CellWaypoint());
  if (position == 0) return;
  auto& route = state_.RouteTable[static_cast<size_t>(state_.CurrentRoute)];
  for (int i = position; i < kPositions; ++i)
    route[static_cast<size_t>(i)] = route[static_cast<size_t>(i + 1)];
  route[kPositions] = 0;
  MarkCurrentRoute();
}

void LoranRun::PlacePoint(int position) {
  int point = CellWaypoint();
  if (ws_.RouteText[static_cast<size_t>(point)][1].empty()) {
    screen_.Beep();
    return;
  }
  auto& route = state_.RouteTable[static_cast<size_t>(state_.CurrentRoute)];
  int16_t& entry = route[static_cast<size_t>(position)];
  if (entry != 0) {
    screen_.TextColours();
    WriteCellDigit(entry, ' ');
  }
  if (int old = RoutePosition(point)) route[static_cast<size_t>(old)] = 0;
  entry = static_cast<int16_t>(point);
  screen_.BarColours();
  WriteCellDigit(point, static_cast<char>('0' + position));
  state_.SetModified = true;
  DrawCell(false);
  MoveCursor(CursorMove::kAfterDigit, state_.CursorColumn, state_.CursorRow);
  DrawCell(true);
}

void LoranRun::AskReturnToWorksheet() {
  screen_.Clear();
  screen_.PrintAt(kQuestionRow, kQuestionColumn, "Return to worksheet (y/n)?");
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    if (key.ascii == 'Y') ChainToWorksheet();
    if (key.ascii == 'N' || key.ascii == pc::key::kEscape) break;
  }
  DrawWholeScreen();
}

void LoranRun::ChainToWorksheet() { throw common::ChainRequest{kWorksheetProgram}; }

}  // namespace loran
