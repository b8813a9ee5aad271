#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/program_runner.h"

namespace app {

// The edge of a program that reaches the host itself, beside the stand-in
// PC: another program run as a child, and the host's files a command names.

// Runs a module as a child of the worksheet, the way "vxrt plan" needs it:
// the block saved to its file, the module started next to this program with
// the same settings, headless, on the virtual clock, with no keys and
// without chaining; then the block read back from the file. False with a
// message when the module did not end well (its block is then not taken).
bool RunSiblingModule(Session& session, const std::string& program, std::string& error);

// A host file whole, as the shell names it; nullopt (with errno) when it
// cannot be read, a folder among them (EISDIR).
std::optional<std::string> ReadHostFile(const std::string& path);
// Writes it whole: a new file beside it, renamed into place.
bool WriteHostFile(const std::string& path, std::string_view bytes);
// Its size, before it is read; nullopt when there is none.
std::optional<uint64_t> HostFileSize(const std::string& path);
// A named pipe or a device: read to its end, which its writer may be slow
// to give.
bool IsStreamHostFile(const std::string& path);

}  // namespace app
