#pragma once
// The data-cycle file that vxnav writes beside a library, last of all: the
// AIRAC cycle of the data, the files it came from, and the size and checksum
// of every library file, so that a program can tell a whole library from an
// incomplete or mixed one. A text of ours, CR LF lines:
//
//   vxnav library
//   cycle 2013.10
//   source nav 810 2013.10 nav.dat.gz
//   file vxvrnd.dat 23474 1a2b3c4d

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::library {

inline constexpr std::string_view kDataCycleFileName = "vxcycle.txt";
// An AIRAC cycle is in force for 28 days.
inline constexpr int kCycleDays = 28;

struct CycleSource {
  std::string kind_;   // "nav"
  int version_ = 0;    // format version
  std::string cycle_;  // empty when the file names none
  std::string path_;   // within the input folder
};

struct CycleFileSum {
  std::string name_;
  std::uint64_t size_ = 0;
  std::uint32_t crc_ = 0;  // CRC-32 of the bytes
};

struct DataCycle {
  std::string cycle_;  // "2013.10"; empty when unknown
  std::vector<CycleSource> sources_;
  std::vector<CycleFileSum> files_;
};

std::string EncodeDataCycle(const DataCycle& cycle);
// Nothing when the text is not such a file.
std::optional<DataCycle> DecodeDataCycle(std::string_view text);

// CRC-32 as zlib and PNG compute it.
std::uint32_t Crc32(std::string_view bytes);

// Days since 1 January 1970 of a calendar date.
long DayNumber(int year, int month, int day);
// The first day (as DayNumber) of cycle "YYYY.CC"; nothing for a text that
// names no cycle.
std::optional<long> CycleFirstDay(std::string_view cycle);
// The cycle in force on a day (as DayNumber): "2026.13".
std::string CycleOfDay(long day);
// "data 2013.10", with " out of date" once its 28 days are over on today;
// "data cycle unknown" for an empty or unknown cycle.
std::string CycleText(std::string_view cycle, long today);

}  // namespace vx::library
