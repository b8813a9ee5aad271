#include "worksheet/help_screen.h"

#include <array>

namespace worksheet {

namespace {

constexpr int kFirstRow = 3;
const char kTitle[] = "WORKSHEET HELP";
const char kBar[] = "Any key goes back to the route";

constexpr std::array<const char*, 22> kLines = {
    "Up Down PgUp PgDn Home End   move the cursor row",
    "A        add a point after the cursor row      Ins    add one in front of it",
    "Del, D   delete the cursor row                 F7, F8 move it up, down",
    "S, E     mark the cursor row as departure, as destination",
    "U        undo the last change of the rows (U again redoes it)",
    "R        reverse the route: the destination becomes the departure",
    "",
    "A point is named by identifier (SEA, KSEA), the beginning of its name",
    "(SEATTLE), or #N for library number N; a list offers several that fit.",
    "A takes a route string too: KSEA SEA V23 BTG KSFO adds V23's points.",
    "",
    "W        plan waypoints between departure and destination (vxaws)",
    "I        choose them from the route planner's selection list (vxaws)",
    "V        the Victor airway planning chart (vxaws)",
    "L        the LORAN programmer (vxazl)",
    "O        the options: display, printer, waypoint kinds, spacing, colours",
    "G        route files: .gpx, .fms X-Plane, .fpl Garmin, .pln simulator",
    "Esc      leave the worksheet (asks)   Alt-Q  leave at once",
    "Ctrl-C   leave at once; the rows are kept in the worksheet block",
    "Without the screens, from a shell:  vxrt route ID...   vxrt set NAME=VALUE...",
    "                                    vxrt show          vxrt plan",
    "Every command and setting: vxrt --help",
};

}  // namespace

void ShowHelp(WorksheetScreen& screen) {
  screen.Begin(kTitle);
  for (size_t i = 0; i < kLines.size(); ++i)
    screen.PrintAt(kFirstRow + static_cast<int>(i), 2, kLines[i]);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, kBar);
  screen.ReadKey();
}

}  // namespace worksheet
