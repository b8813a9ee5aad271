#pragma once
// Reads every input of a run, each in its own format (X-Plane data, a NASR
// subscription, OurAirports' files), into one source data: a later input
// adds what the earlier ones lack (see merge_sources.h).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "progress_line.h"
#include "read_sources.h"

namespace vx::nav {

enum class InputFormat { kXPlane, kNasr, kOurAirports };

// By what the path holds: OurAirports' airports.csv, else a NASR
// subscription (a ZIP, NAV_BASE.csv, CSV_Data/ or a *_CSV.zip), else X-Plane.
InputFormat FormatOf(const std::filesystem::path& input);

bool ReadInputs(const std::vector<std::filesystem::path>& inputs, std::ostream& progress,
                SourceData& data, ReadStats& stats, std::string& error, Workers& workers,
                ProgressLine* line = nullptr);

}  // namespace vx::nav
