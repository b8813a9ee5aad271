#include "app/host_edge.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/worksheet_block.h"
#include "pc/host/host_file.h"
#include "pc/host/process.h"

namespace app {

namespace {
constexpr int kExitScriptEnded = 3;
}  // namespace

bool RunSiblingModule(Session& session, const std::string& program, std::string& error) {
  const CommandLine& cl = session.command_line;
  errno = 0;
  if (!session.save_block()) {
    error = "cannot save the worksheet block " + cl.block +
            (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  std::vector<std::string> args;
  if (cl.config_given) args.insert(args.end(), {"--config", cl.config});
  args.insert(args.end(), {"--block", cl.block});
  for (const auto& [key, value] : cl.settings)
    args.insert(args.end(), {"--set", key + "=" + value});
  // No screen and no keys: a module that waits for the pilot (a data disk
  // prompt) ends at once instead of hanging.
  args.insert(args.end(), {"--display", "headless", "--virtual-clock", "--keys", "", "--no-chain"});
  int code = pc::host::RunSibling(program, args, error, /*discard_output=*/true);
  if (code < 0) return false;
  if (code == kExitScriptEnded) {
    error = program + " stopped at a prompt (is data disk #2 in the data drive?)";
    return false;
  }
  if (code != 0) {
    error = program + " failed (exit code " + std::to_string(code) + ")";
    return false;
  }
  std::optional<std::string> bytes = pc::host::ReadWholeFile(cl.block);
  std::unique_ptr<common::WorksheetState> block;
  if (bytes) block = common::DecodeWorksheetBlock(*bytes, error);
  if (!block) {
    error = "cannot read the worksheet block back from " + cl.block + (bytes ? ": " + error : "");
    return false;
  }
  session.block = std::move(*block);
  return true;
}

std::optional<std::string> ReadHostFile(const std::string& path) {
  if (pc::host::IsDirectory(path)) {
    errno = EISDIR;
    return std::nullopt;
  }
  return pc::host::ReadWholeFile(path);
}

bool IsStreamHostFile(const std::string& path) { return !pc::host::SpecialFileKind(path).empty(); }

bool WriteHostFile(const std::string& path, std::string_view bytes) {
  return pc::host::WriteFileAtomically(path, bytes);
}

std::optional<uint64_t> HostFileSize(const std::string& path) {
  std::error_code error;
  uint64_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

}  // namespace app
