#include "output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx::nav {
namespace {

constexpr std::string_view kTemporarySuffix = ".vxnav-new";
constexpr int kLongestLinkChain = 40;

// An output file that is a symbolic link is written through, as the
// worksheet's saves are: the file it names gets the new bytes (beside it,
// then renamed over it), and the link stays.
std::filesystem::path Through(std::filesystem::path path) {
  std::error_code code;
  for (int i = 0; i < kLongestLinkChain && std::filesystem::is_symlink(path, code); ++i) {
    std::filesystem::path target = std::filesystem::read_symlink(path, code);
    if (code) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

std::filesystem::path TemporaryOf(const std::filesystem::path& target) {
  auto temporary = target;
  temporary += kTemporarySuffix;
  return temporary;
}

std::string Why() { return std::strerror(errno); }

// Writes the bytes and syncs them to the disk before it reports success.
bool WriteSynced(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + path.string() + ": " + Why();
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = "cannot write " + path.string() + ": " + Why();
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::fsync(fd) != 0) {
    error = "cannot write " + path.string() + " to the disk: " + Why();
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = "cannot write " + path.string() + ": " + Why();
    return false;
  }
  return true;
}

// A rename is on the disk only once the folder that holds it is synced.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    error = "cannot sync the folder " + folder.string() + ": " + Why();
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

void RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > kTemporarySuffix.size() && name.ends_with(kTemporarySuffix)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

bool Rename(const std::filesystem::path& folder, const std::string& name, std::string& error) {
  const std::filesystem::path target = Through(folder / name);
  std::error_code code;
  std::filesystem::rename(TemporaryOf(target), target, code);
  if (code) error = "cannot replace " + (folder / name).string() + ": " + code.message();
  // A file through a link lies in a folder of its own, synced too.
  return !code && (target.parent_path() == folder || SyncFolder(target.parent_path(), error));
}

// The temporaries of a set that failed, the ones beside linked files too.
void RemoveTemporaries(const std::filesystem::path& folder, const std::vector<OutputFile>& files) {
  std::error_code ignored;
  for (const auto& file : files)
    std::filesystem::remove(TemporaryOf(Through(folder / file.name_)), ignored);
  RemoveLeftovers(folder);
}

}  // namespace

bool WriteLibrarySet(const std::filesystem::path& folder, const std::vector<OutputFile>& files,
                     library::DataCycle cycle, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder, code)) {
    error = "cannot create the output folder " + folder.string();
    return false;
  }
  RemoveLeftovers(folder);
  for (const auto& file : files) {
    if (!WriteSynced(TemporaryOf(Through(folder / file.name_)), file.bytes_, error)) {
      RemoveTemporaries(folder, files);
      return false;
    }
    cycle.files_.push_back({file.name_, file.bytes_.size(), library::Crc32(file.bytes_)});
  }
  const std::string cycle_name(library::kDataCycleFileName);
  if (!SyncFolder(folder, error)) {
    RemoveTemporaries(folder, files);
    return false;
  }
  for (const auto& file : files) {
    if (!Rename(folder, file.name_, error)) return false;
  }
  if (!SyncFolder(folder, error)) return false;
  return WriteSynced(TemporaryOf(Through(folder / cycle_name)), library::EncodeDataCycle(cycle),
                     error) &&
         Rename(folder, cycle_name, error) && SyncFolder(folder, error);
}

}  // namespace vx::nav
