#pragma once
// Reading the X-Plane text files, gzip-compressed or plain.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "row_tally.h"
#include "workers.h"

namespace vx::nav {

// "<folder>/<base>.gz" when it exists, else "<folder>/<base>", else nothing.
std::optional<std::filesystem::path> FindInputFile(const std::filesystem::path& folder,
                                                   std::string_view base);

// The length of the file's text: of a .gz file as its trailer gives it, of
// a plain file its size; 0 when the file cannot be read. A hint for
// reserving room, not a promise.
std::uintmax_t TextSize(const std::filesystem::path& path);

// Told, now and then while a file is read, how many bytes of it (as stored,
// compressed or not) have been read so far.
using ReadProgress = std::function<void(long bytes_read)>;

// No row of the X-Plane files comes near this length; a longer line is not
// data and is not gathered (a file without line ends costs no memory).
inline constexpr std::size_t kLongestLine = 4096;
// A line that runs on past this is no text at all: the file is refused
// there rather than read to its end.
inline constexpr std::uintmax_t kLongestText = std::uintmax_t{1} << 20;

using LineTaker = std::function<bool(std::string_view line, bool too_long)>;

// Handing each chunk to another thread costs a wake-up of it, more than
// the overlap saves while a file inflates in a few milliseconds: only a
// compressed file from this size on is read so.
inline constexpr std::uintmax_t kOverlapFrom = std::uintmax_t{8} << 20;

// Calls take(line, too_long) for every line, until it returns false, without its CR LF or LF. A
// line longer than kLongestLine comes as its first kLongestLine bytes with too_long set. False
// (with error set) when the file cannot be opened or is damaged, or a line runs past kLongestText;
// a gzip file is inflated to its end, past where take stopped, so that its checksum is checked.
// With workers, a compressed file of overlap_from bytes or more is inflated a chunk ahead on them.
bool ForEachLine(const std::filesystem::path& path, const LineTaker& take, std::string& error,
                 const ReadProgress& progress = {}, Workers* workers = nullptr,
                 std::uintmax_t overlap_from = kOverlapFrom);

// The opening rows of an X-Plane file: "I" (or "A"), then the format version
// and, after "data cycle", the cycle of the data.
struct FileHeader {
  int version_ = 0;    // 0 when the second row names none
  std::string cycle_;  // "2013.10"; empty when the row names none
};
FileHeader ReadFileHeader(const std::filesystem::path& path);
// "2013.10" from "2013.10" or from the four digits "1310"; empty otherwise.
std::string CycleOf(std::string_view text);

// Calls take(fields) for every data row: the opening rows and empty rows are
// passed over, and the end row ends the data. tally.line_ is the row's line
// number; a line too long to be a row is counted unreadable there. Reading
// ends early when the taker sets tally.stop_ or the file has given up to
// kUnreadableRowsToGiveUp unreadable rows and fewer readable ones.
bool ForEachDataRow(const std::filesystem::path& path,
                    const std::function<void(const std::vector<std::string_view>&)>& take,
                    RowTally& tally, std::string& error, const ReadProgress& progress = {},
                    Workers* workers = nullptr);

}  // namespace vx::nav
