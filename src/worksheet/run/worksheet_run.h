#pragma once
#include <functional>
#include <optional>
#include <string>

#include "common/library_cycle.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "worksheet/chain/module_chain.h"
#include "worksheet/chain/module_return.h"
#include "worksheet/library/library_details.h"
#include "worksheet/library/library_loader.h"
#include "worksheet/rows/route_rows.h"
#include "worksheet/rows/worksheet_own.h"
#include "worksheet/run/row_history.h"
#include "worksheet/run/worksheet_screen.h"

namespace worksheet {

// What the program around the worksheet does for it.
struct WorksheetHost {
  // Writes the block file now; false when it could not.
  std::function<bool()> save_block;
  // Runs a module to its end with the block on file (saved before, read back
  // into the block after); false with a message.
  std::function<bool(const std::string& program, std::string& error)> run_module;
  // The briefing's paper (brief.page): letter, a4, a5 or kneeboard.
  std::string brief_page = "kneeboard";
};

// One run of the worksheet: the block, the library details read from the
// files, the rows with their marks.
class WorksheetRun {
 public:
  WorksheetRun(pc::Machine& machine, common::WorksheetState& ws, WorksheetHost host);
  WorksheetRun(const WorksheetRun&) = delete;
  WorksheetRun& operator=(const WorksheetRun&) = delete;

  // What every start does: settings of a new block, the library from the
  // files, and whatever the last module left (saved at once when it changed
  // the rows, so it is taken only once).
  ModuleResult Start();

  // The screens, from Start on. Returns the exit code when the pilot leaves;
  // every module request chains (common::ChainRequest).
  int RunScreens();

  // Sets what the module reads and chains to it.
  [[noreturn]] void Chain(ModuleRequest request);
  // Runs a module as a child (vxrt plan) and takes back what it left.
  bool RunModuleHere(ModuleRequest request, ModuleResult& result, std::string& error);

  bool SaveBlock();

  // Undo and redo for the route rows: after a change, remember the rows as
  // they were before it (the start does so for a route a module hands
  // back). UndoRows steps back one change, RedoRows forward again; false
  // when there is no step to take.
  void RememberRows(RouteRows::Snapshot before) { history_.Remember(std::move(before)); }
  bool CanUndoRows() const { return history_.CanUndo(); }
  bool UndoRows();
  bool RedoRows();
  // After DataPath or the user waypoint file changed.
  void ReloadLibrary();

  pc::Machine& machine() { return machine_; }
  common::WorksheetState& ws() { return ws_; }
  RouteRows& rows() { return rows_; }
  const LibraryDetailsTable& details() const { return details_; }
  const LoadSummary& summary() const { return summary_; }
  // The data-cycle file beside the library, read with it.
  const common::LibraryCycle& cycle() const { return cycle_; }
  // "data 2013.10", "data 2013.10 out of date", "data cycle unknown".
  const std::string& cycle_text() const { return cycle_text_; }
  WorksheetScreen& screen() { return screen_; }
  const std::string& brief_page() const { return host_.brief_page; }

 private:
  pc::Machine& machine_;
  common::WorksheetState& ws_;
  WorksheetHost host_;
  RouteRows rows_;
  LibraryDetailsTable details_;
  LoadSummary summary_;
  common::LibraryCycle cycle_;
  std::string cycle_text_;
  WorksheetScreen screen_;
  RowHistory history_;
};

}  // namespace worksheet
