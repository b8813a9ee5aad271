#include "output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx::nav {
namespace {

constexpr std::string_view kTemporarySuffix = ".vxnav-new";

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
  std::error_code code;
  std::filesystem::rename(TemporaryOf(folder / name), folder / name, code);
  if (code) error = "cannot replace " + (folder / name).string() + ": " + code.message();
  return !code;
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
    if (!WriteSynced(TemporaryOf(folder / file.name_), file.bytes_, error)) {
      RemoveLeftovers(folder);
      return false;
    }
    cycle.files_.push_back({file.name_, file.bytes_.size(), library::Crc32(file.bytes_)});
  }
  const std::string cycle_name(library::kDataCycleFileName);
  if (!SyncFolder(folder, error)) {
    RemoveLeftovers(folder);
    return false;
  }
  for (const auto& file : files) {
    if (!Rename(folder, file.name_, error)) return false;
  }
  if (!SyncFolder(folder, error)) return false;
  return WriteSynced(TemporaryOf(folder / cycle_name), library::EncodeDataCycle(cycle), error) &&
         Rename(folder, cycle_name, error) && SyncFolder(folder, error);
}

}  // namespace vx::nav
