#pragma once
// No navigation data of the world comes near these counts: an input that
// passes one is refused, so that the memory an import takes stays bounded
// whatever its files hold (a compressed file of gigabytes included).

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::nav {

inline constexpr std::size_t kMostNavaids = 500000;  // VOR, NDB and DME rows
inline constexpr std::size_t kMostFixes = 1000000;
inline constexpr std::size_t kMostSegments = 1000000;  // Victor and Jet segments kept
inline constexpr std::size_t kMostAirports = 300000;

// A file that has given this many unreadable rows, more than it has given
// readable ones, is read no further: it is refused all the same.
inline constexpr long kUnreadableRowsToGiveUp = 100000;

inline std::string TooManyError(std::string_view what, std::size_t limit) {
  return "more than " + std::to_string(limit) + " " + std::string(what) +
         ": no navigation data holds so many";
}

}  // namespace vx::nav
