#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "loran/control_file.h"
#include "loran/cursor_movement.h"
#include "loran/draw_box.h"
#include "loran/file_exists.h"
#include "loran/loran_screen.h"
#include "loran/loran_state.h"
#include "loran/message_box.h"
#include "loran/route_set_file.h"
#include "pc/machine.h"
#include "serial/serial_driver.h"

namespace loran {

// True when the programming screen's grid shows at least one point: a
// name in one of its cells.
bool HasRoutePoints(const common::WorksheetState& ws);

// One run of the LORAN programmer, from start-up to the chain back to the
// worksheet. Owns the module-wide state, so nothing outlives the run.
class LoranRun {
 public:
  LoranRun(pc::Machine& machine, common::WorksheetState& ws);

  // Start-up, then the programming screen. Every way out chains to the
  // worksheet (common::ChainRequest); it never returns.
  [[noreturn]] void Run();

  LoranState& state() { return state_; }
  LoranScreen& screen() { return screen_; }
  MessageBox& message_box() { return message_box_; }

  // Start-up steps, in their order.
  void LoadOptions();
  void LoadRouteSetNames();
  void RestoreRecalledSet();

  // The programming screen.
  void DrawWholeScreen();
  void MarkCurrentRoute();
  void DrawCell(bool highlighted);
  [[noreturn]] void KeyLoop();

  // The grid: the point under the cursor, where a point stands in the
  // current route (0: nowhere), and the cell that shows a point.
  int CellWaypoint() const;
  int RoutePosition(int point) const;
  static void WaypointCell(int point, int& row, int& column);

  // The commands of the programming screen.
  void ShowSavedSets();
  void SaveRouteSet();
  void RecallRouteSet();
  void DeleteRouteSet();
  void OptionsScreen();
  bool WriteControlFile();
  // X: the export to the Long Ranger, then the programming screen again.
  void ExportCommand();
  // G: the routes as a GPX file.
  void GpxCommand();
  // Y to replace an existing file, N or Esc to keep it.
  bool ReplaceConfirmed(const std::string& name);
  // A line on the programming screen's message row (row 23, empty in the
  // screen's layout) that costs no time: the next key clears it and then
  // acts as usual.
  void ShowNote(const std::string& text);
  void ClearNote();

 private:
  // The 14 characters of a cell: its digit (or a blank) and its name.
  std::string CellText(int point) const;
  void WriteCellDigit(int point, char digit);
  void PlacePoint(int position);
  void RemovePoint();
  void MoveCursorAndRedraw(CursorMove move);
  void AskReturnToWorksheet();
  [[noreturn]] void ChainToWorksheet();

  // A position 1..40 typed at the list screen; nullopt after Esc, 0 or
  // another number out of range when that was typed.
  std::optional<int> ReadSetPosition(int column, std::string_view prompt);
  std::optional<int> ReadUsedSetPosition(std::string_view prompt);
  bool PositionInUse(int position) const;
  void ShowOneMoment();
  // True when a port was chosen (the screen then counts as changed).
  bool EnterPort();
  bool EnterEchoWait();
  void ShowOptionValue(int row, long value);

  pc::Machine& machine_;
  common::WorksheetState& ws_;
  LoranScreen screen_;
  ScreenWindow window_;
  MessageBox message_box_;
  FileProbe probe_;
  RouteSetFile route_set_file_;
  ControlFile control_file_;
  LoranState state_;
  // The program's serial driver; it holds no vector between exchanges.
  serial::SerialDriver driver_;
  bool note_shown_ = false;
};

}  // namespace loran
