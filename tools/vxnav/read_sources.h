#pragma once
// Finds and reads the four X-Plane files of the input: a folder holding
// them, or an X-Plane 11 or 12 installation.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "progress_line.h"
#include "row_tally.h"
#include "source_data.h"
#include "workers.h"

namespace vx::nav {

// One file read: which, in what format, and what came of its rows.
struct InputFile {
  std::string kind_;      // "nav", "fix", "awy", "apt"
  std::string relative_;  // within the input folder: "Custom Data/earth_nav.dat"
  int version_ = 0;       // from its second row
  std::string cycle_;     // "2013.10"; empty when the file names none
  RowTally rows_;
};

struct ReadStats {
  std::vector<InputFile> files_;  // nav, fix, awy, apt
  // Airway segments with an end that names no point of the nav or fix file
  // (formats that name their ends): left out, and the first few named.
  int segments_without_ends_ = 0;
  std::vector<std::string> missing_ends_;  // "ABCDE K2 fix"
  // One line an input: its format, and with several inputs what each added.
  std::vector<std::string> inputs_;
};

// False with a message naming the missing, unknown or unreadable file. A
// line, when given, shows the file being read and how far.
bool ReadSources(const std::filesystem::path& folder, std::ostream& progress, SourceData& data,
                 ReadStats& stats, std::string& error, Workers& workers,
                 ProgressLine* line = nullptr);

// The cycle of the data: the oldest that a file names; empty when none does.
std::string DataCycleOf(const ReadStats& stats);

}  // namespace vx::nav
