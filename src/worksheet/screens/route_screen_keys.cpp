#include <algorithm>

#include "common/key_help.h"
#include "worksheet/rows/route_reverse.h"
#include "worksheet/screens/gpx_screen.h"
#include "worksheet/screens/navlog_screen.h"
#include "worksheet/screens/options_screen.h"
#include "worksheet/screens/route_screen.h"

namespace worksheet {

namespace {

constexpr uint8_t kF7 = pc::key::kF1 + 6;
constexpr uint8_t kF8 = pc::key::kF1 + 7;

const char kHelpTitle[] = "WORKSHEET HELP";
const char kHelpBack[] = "Any key goes back to the route";
const std::vector<std::string> kHelpNotes = {
    "A point: SEA, KSEA, SEATTLE SEA (as listed), a name's beginning, or #N",
    "A route string too: KSEA SEA V23 BTG KSFO adds V23's points on the way",
    "From a shell: vxrt route, set, show, plan, export, import (vxrt --help)",
};

}  // namespace

const std::vector<RouteScreen::Key>& RouteScreen::Keys() {
  static const std::vector<Key> keys = {
      {{ExtendedKey(pc::key::kUp), ExtendedKey(pc::key::kDown), ExtendedKey(pc::key::kPgUp),
        ExtendedKey(pc::key::kPgDn), ExtendedKey(pc::key::kHome), ExtendedKey(pc::key::kEnd)},
       0,
       "",
       {"Cursor keys", "Up, Down a row; PgUp, PgDn a page; Home, End the first, last row"},
       &RouteScreen::MoveCursor},
      {{"A"},
       kEditKeys,
       "A/Ins Add",
       {"A", "add a point after the cursor row"},
       &RouteScreen::AddAfter},
      {{ExtendedKey(pc::key::kInsert)},
       kEditKeys,
       "",
       {"Ins", "add a point in front of the cursor row"},
       &RouteScreen::InsertBefore},
      {{ExtendedKey(pc::key::kDelete), "D"},
       kEditKeys,
       "Del/D Del",
       {"Del, D", "delete the cursor row"},
       &RouteScreen::DeleteRow},
      {{ExtendedKey(kF7), ExtendedKey(kF8)},
       kEditKeys,
       "F7/F8 Move",
       {"F7, F8", "move the cursor row up, down"},
       &RouteScreen::MoveRow},
      {{"S", "E"},
       kEditKeys,
       "S/E Dep/Dest",
       {"S, E", "mark the cursor row as departure, as destination"},
       &RouteScreen::MarkRow},
      {{"R"},
       kEditKeys,
       "R Rev",
       {"R", "reverse the route: the destination becomes the departure"},
       &RouteScreen::Reverse},
      {{"U"},
       kEditKeys,
       "U/Y Undo/Redo",
       {"U", "undo the last change of the rows, and the one before (50 steps)"},
       &RouteScreen::Undo},
      {{"Y"}, kEditKeys, "", {"Y", "redo: make the change U undid again"}, &RouteScreen::Redo},
      {{"X"},
       kEditKeys,
       "X Clear",
       {"X", "clear the whole route (it asks first; U brings it back)"},
       &RouteScreen::ClearRoute},
      {{ExtendedKey(pc::key::kF1), "H", "?"},
       kModuleKeys,
       "F1 Help",
       {"F1, H, ?", "this help"},
       &RouteScreen::Help},
      {{"W"},
       kModuleKeys,
       "W Auto",
       {"W", "plan waypoints between departure and destination (vxaws)"},
       &RouteScreen::StartModule},
      {{"I"},
       kModuleKeys,
       "I Interactive",
       {"I", "choose them from the route planner's selection list (vxaws)"},
       &RouteScreen::StartModule},
      {{"V"},
       kModuleKeys,
       "V Victor",
       {"V", "the Victor airway planning chart (vxaws)"},
       &RouteScreen::StartModule},
      {{"L"},
       kModuleKeys,
       "L LORAN",
       {"L", "the LORAN programmer (vxazl)"},
       &RouteScreen::StartModule},
      {{"N"},
       kModuleKeys,
       "N Log",
       {"N", "the navigation log: airways, courses, headings, times and fuel"},
       &RouteScreen::Navlog},
      {{"O"},
       kModuleKeys,
       "O Options",
       {"O", "the options: display, printer, waypoint kinds, spacing, colours"},
       &RouteScreen::Options},
      {{"G"},
       kModuleKeys,
       "G File",
       {"G", "route files by DOS name (D:\\ROUTES\\SEA.GPX): .gpx .fms .fpl .pln"},
       &RouteScreen::Gpx},
      {{CharKey(pc::key::kEscape), ExtendedKey(pc::key::kAltQ)},
       kModuleKeys,
       "Esc",
       {"Esc, Alt-Q", "leave the worksheet: Esc asks first, Alt-Q leaves at once"},
       &RouteScreen::Quit},
      {{}, 0, "", {"F12", "save a picture of the screen as screen-DATE-TIME.png"}},
      {{}, 0, "", {"Ctrl-C", "leave at once; the rows are kept in the worksheet block"}},
  };
  return keys;
}

int RouteScreen::Run() {
  for (;;) {
    Draw();
    std::string code = run_.screen().ReadKey();
    const Key* key = FindKey(Keys(), code);
    if (!key || !key->action) {
      run_.screen().Beep();
      continue;
    }
    if ((this->*key->action)(code)) return save_failed_ ? 1 : 0;
  }
}

bool RouteScreen::HaveRow() {
  if (run_.rows().Count() > 0) return true;
  run_.screen().Beep();
  return false;
}

bool RouteScreen::MoveCursor(const std::string& key) {
  if (key == ExtendedKey(pc::key::kUp))
    --cursor_;
  else if (key == ExtendedKey(pc::key::kDown))
    ++cursor_;
  else if (key == ExtendedKey(pc::key::kPgUp))
    cursor_ -= kListRows;
  else if (key == ExtendedKey(pc::key::kPgDn))
    cursor_ += kListRows;
  else if (key == ExtendedKey(pc::key::kHome))
    cursor_ = 1;
  else
    cursor_ = run_.rows().Count();
  return false;
}

bool RouteScreen::AddAfter(const std::string&) {
  AddPoint(run_.rows().Count() > 0 ? cursor_ + 1 : 1);
  return false;
}

bool RouteScreen::InsertBefore(const std::string&) {
  AddPoint(run_.rows().Count() > 0 ? cursor_ : 1);
  return false;
}

bool RouteScreen::DeleteRow(const std::string&) {
  if (!HaveRow()) return false;
  RouteRows& rows = run_.rows();
  RouteRows::Snapshot before = rows.Take();
  rows.Delete(cursor_);
  run_.RememberRows(std::move(before));
  return false;
}

bool RouteScreen::MoveRow(const std::string& key) {
  if (!HaveRow()) return false;
  RouteRows& rows = run_.rows();
  int delta = key == ExtendedKey(kF7) ? -1 : 1;
  RouteRows::Snapshot before = rows.Take();
  if (rows.Move(cursor_, delta)) {
    cursor_ += delta;
    run_.RememberRows(std::move(before));
  } else {
    run_.screen().Beep();
  }
  return false;
}

bool RouteScreen::MarkRow(const std::string& key) {
  if (!HaveRow()) return false;
  RouteRows& rows = run_.rows();
  RouteRows::Snapshot before = rows.Take();
  if (key == "S")
    rows.MarkDeparture(cursor_);
  else
    rows.MarkDestination(cursor_);
  run_.RememberRows(std::move(before));
  return false;
}

bool RouteScreen::Reverse(const std::string&) {
  if (!HaveRow()) return false;
  RouteRows& rows = run_.rows();
  RouteRows::Snapshot before = rows.Take();
  ReverseRows(rows);
  run_.RememberRows(std::move(before));
  message_ = "The route is reversed (U undoes it)";
  return false;
}

bool RouteScreen::Undo(const std::string&) {
  if (run_.UndoRows())
    message_ = "A change of the rows is undone (Y makes it again)";
  else
    Refuse("Nothing to undo");
  return false;
}

bool RouteScreen::Redo(const std::string&) {
  if (run_.RedoRows())
    message_ = "The change is made again (U undoes it)";
  else
    Refuse("Nothing to redo");
  return false;
}

bool RouteScreen::ClearRoute(const std::string&) {
  if (!HaveRow() || !AskYesNo("Clear the whole route (Y/N)?")) return false;
  RouteRows& rows = run_.rows();
  RouteRows::Snapshot before = rows.Take();
  rows.Clear();
  run_.RememberRows(std::move(before));
  cursor_ = 1;
  message_ = "The route is cleared (U brings it back)";
  return false;
}

bool RouteScreen::Help(const std::string&) {
  std::vector<std::string> notes = kHelpNotes;
  notes.push_back("The library: " + run_.cycle_text() +
                  " (vxnav builds it anew from X-Plane data)");
  common::ShowHelpPage(run_.machine(), run_.ws(),
                       {kHelpTitle, KeyHelpLines(Keys()), notes, kHelpBack});
  return false;
}

bool RouteScreen::StartModule(const std::string& key) {
  if (key == "W")
    Request(ModuleRequest::kAutomaticSelection);
  else if (key == "I")
    Request(ModuleRequest::kInteractiveSelection);
  else if (key == "V")
    Request(ModuleRequest::kVictorChart);
  else
    Request(ModuleRequest::kLoran);
  return false;
}

bool RouteScreen::Navlog(const std::string&) {
  if (std::string why = ShowNavlog(run_); !why.empty()) Refuse(why);
  return false;
}

bool RouteScreen::Options(const std::string&) {
  OptionsScreen(run_).Run();
  return false;
}

bool RouteScreen::Gpx(const std::string&) {
  GpxScreenResult result = GpxCommand(run_);
  if (result.failed)
    Refuse(result.message);
  else
    message_ = result.message;
  return false;
}

bool RouteScreen::Quit(const std::string& key) { return Leave(key == CharKey(pc::key::kEscape)); }

}  // namespace worksheet
