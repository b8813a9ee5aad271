#pragma once
// Reads a NASR subscription (see nasr_input.h for where its files may lie)
// into the source data: NAV_BASE, FIX_BASE, APT_BASE with APT_RWY and
// APT_RWY_END, and AWY_SEG_ALT.

#include <filesystem>
#include <ostream>
#include <string>

#include "read_sources.h"

namespace vx::nav {

// Adds one InputFile a table to stats (version 0: CSV files have none; the
// cycle is the one in force on the table's EFF_DATE). False with a message
// naming the file, line and cause.
bool ReadNasr(const std::filesystem::path& input, std::ostream& progress, SourceData& data,
              ReadStats& stats, std::string& error, Workers& workers);

}  // namespace vx::nav
