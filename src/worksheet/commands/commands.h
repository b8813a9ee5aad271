#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/run/worksheet_run.h"

namespace worksheet {

// The worksheet without its screens: "route ID...", "set NAME=VALUE...",
// "show", "plan", "export FILE" and "import FILE". Output for the caller to
// print.
struct CommandOutcome {
  int exit_code = 0;  // 0 done, 1 failed, 2 bad command
  std::string out;    // standard output
  std::string err;    // messages
};

// The files of the real machine that export and import name, as the shell
// gives them: the program around the worksheet reads and writes them.
struct HostFiles {
  // The whole file; nullopt when it cannot be read.
  std::function<std::optional<std::string>(const std::string& path)> read;
  // Written whole: the old file stays until the new one is complete.
  std::function<bool(const std::string& path, std::string_view bytes)> write;
  // The file's size in bytes, looked at before it is read; nullopt when
  // unknown (the file is then read as it is).
  std::function<std::optional<uint64_t>(const std::string& path)> size;
};

CommandOutcome RunCommand(WorksheetRun& run, const std::vector<std::string>& arguments,
                          const HostFiles& files = {});

// True for the commands that leave the block as it is (show, export).
// The file a command reads (import's), which is read before the block's lock
// is taken.
std::optional<std::string> ImportedFile(const std::vector<std::string>& arguments);
bool CommandOnlyReads(const std::vector<std::string>& arguments);

// The commands for --help.
std::string CommandHelp();

// The rows as "show" prints them: row, library number, name, latitude,
// longitude, city, state, tab-separated, one row a line.
std::string RowsText(const RouteRows& rows);

}  // namespace worksheet
