#pragma once
// A small NASR subscription around Seattle in the published layout: a few
// rows of each file the importer reads, as the FAA writes them.

#include <filesystem>
#include <string>

namespace vx::nav::testing {

// The six CSV files, in to. nav_header, when given, replaces NAV_BASE's
// header (its columns in another order, or one left out).
void WriteSmallNasr(const std::filesystem::path& to, const std::string& nav_header = {});

// The box the small subscription's points lie in: S, N, W, E.
inline constexpr const char* kSmallNasrBox = "46,48.5,123.5,120";

}  // namespace vx::nav::testing
