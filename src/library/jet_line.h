#pragma once
// The line of one VOR in the Jet route data file "vxja.dat" (without its
// CR LF): four-character entries, neighbour VOR then Jet route number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::library {

inline constexpr std::size_t kJetEntrySize = 4;

struct JetLink {
  int vor_ = 0;    // library number of the neighbouring VOR
  int route_ = 0;  // 45 for J45
};

// nullopt when a number is not writable as a pair number.
std::optional<std::string> EncodeJetLine(const std::vector<JetLink>& links);

// Entries = line length / 4 rounded to the nearest, halves to even; a
// partial last entry reads its missing characters as 0.
std::vector<JetLink> DecodeJetLine(std::string_view line);

}  // namespace vx::library
