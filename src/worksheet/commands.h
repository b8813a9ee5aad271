#pragma once
#include <string>
#include <vector>

#include "worksheet/worksheet_run.h"

namespace worksheet {

// The worksheet without its screens: "route ID...", "set NAME=VALUE...",
// "show" and "plan". Output for the caller to print.
struct CommandOutcome {
  int exit_code = 0;  // 0 done, 1 failed, 2 bad command
  std::string out;    // standard output
  std::string err;    // messages
};

CommandOutcome RunCommand(WorksheetRun& run, const std::vector<std::string>& arguments);

// The commands for --help.
std::string CommandHelp();

// The rows as "show" prints them: row, library number, name, latitude,
// longitude, city, state, tab-separated, one row a line.
std::string RowsText(const RouteRows& rows);

}  // namespace worksheet
