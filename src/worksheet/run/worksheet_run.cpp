#include "worksheet/run/worksheet_run.h"

#include "common/chain.h"
#include "worksheet/run/worksheet_options.h"

namespace worksheet {

WorksheetRun::WorksheetRun(pc::Machine& machine, common::WorksheetState& ws, WorksheetHost host)
    : machine_(machine), ws_(ws), host_(std::move(host)), rows_(ws), screen_(machine, ws) {}

ModuleResult WorksheetRun::Start() {
  // A block the worksheet has never written starts with its settings.
  WorksheetOwnData own;
  if (!DecodeWorksheetOwn(ws_.WorksheetOwn, own) && ws_.WorksheetMark.empty())
    ApplyDefaultSettings(ws_);
  rows_.Reload();
  RepairSettings(ws_);
  ReloadLibrary();
  RouteRows::Snapshot before = rows_.Take();
  ModuleResult result = TakeModuleResults(machine_, ws_, rows_, details_);
  if (result.kind == ModuleReturn::kRoute && !(rows_.Take() == before))
    history_.Remember(std::move(before));
  if (result.kind == ModuleReturn::kRoute || result.kind == ModuleReturn::kRouteSetRecall)
    SaveBlock();
  return result;
}

bool WorksheetRun::UndoRows() {
  std::optional<RouteRows::Snapshot> then = history_.Undo(rows_.Take());
  if (then) rows_.Restore(*then);
  return then.has_value();
}

bool WorksheetRun::RedoRows() {
  std::optional<RouteRows::Snapshot> then = history_.Redo(rows_.Take());
  if (then) rows_.Restore(*then);
  return then.has_value();
}

bool WorksheetRun::SaveBlock() { return host_.save_block ? host_.save_block() : false; }

void WorksheetRun::Chain(ModuleRequest request) {
  std::string program = PrepareChain(ws_, rows_, request);
  throw common::ChainRequest{program};
}

bool WorksheetRun::RunModuleHere(ModuleRequest request, ModuleResult& result, std::string& error) {
  std::string program = PrepareChain(ws_, rows_, request);
  if (!host_.run_module) {
    error = "cannot start " + program + " from here";
    return false;
  }
  if (!host_.run_module(program, error)) return false;
  rows_.Reload();
  result = TakeModuleResults(machine_, ws_, rows_, details_);
  return true;
}

void WorksheetRun::ReloadLibrary() {
  summary_ = LoadLibrary(machine_, ws_, details_);
  cycle_ = common::CheckLibraryCycle(machine_, ws_);
  cycle_text_ = common::CycleText(machine_, cycle_);
}

}  // namespace worksheet
