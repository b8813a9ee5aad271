#pragma once
// Reading the X-Plane text files, gzip-compressed or plain.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Calls take(line) for every line, without its CR LF or LF. False (with
// error set) when the file cannot be opened or is damaged.
bool ForEachLine(const std::filesystem::path& path,
                 const std::function<void(std::string_view)>& take, std::string& error,
                 const ReadProgress& progress = {});

// Calls take(fields) for every data row: the opening rows and empty rows are
// passed over, and the end row ends the data.
bool ForEachDataRow(const std::filesystem::path& path,
                    const std::function<void(const std::vector<std::string_view>&)>& take,
                    std::string& error, const ReadProgress& progress = {});

}  // namespace vx::nav
