// Saving a file whole: a reader, another writer, a kill or a power loss
// meets the old bytes or the new, never a mix and never an empty file.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/host/host_file.h"

namespace pc::host {

namespace {

// Temporary files are "NAME.new-PID-N" beside the file: made exclusively,
// so no two writers ever share one, and known as ours by their name.
constexpr std::string_view kTempMark = ".new-";
constexpr int kLongestLinkChain = 40;

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A named pipe, a terminal or a printer device takes the bytes as they
// come; replacing it with a plain file would lose the next reader. A pipe
// that nobody reads is not waited for: the open fails with ENXIO.
bool WriteIntoSpecialFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // Once open, a slow reader is waited for.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  bool ok = WriteAll(fd, bytes);
  int cause = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = cause;
  return ok;
}

bool ProcessIsGone(const std::string& pid_text) {
  if (pid_text.empty() || pid_text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  pid_t pid = static_cast<pid_t>(std::stol(pid_text));
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// What a save of ours left when it was killed: the writer is gone. Those of
// a writer still at work are its own.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
  std::string prefix = name + std::string(kTempMark);
  for (const std::string& entry : ListDirectory(folder)) {
    if (!entry.starts_with(prefix)) continue;
    std::string rest = entry.substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash != std::string::npos && ProcessIsGone(rest.substr(0, dash)))
      ::unlink((folder + "/" + entry).c_str());
  }
}

int CreateTemp(const std::string& folder, const std::string& name, mode_t mode, std::string& temp) {
  for (unsigned counter = 0;;) {
    temp = folder + "/" + name + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  int cause = errno;
  ::close(fd);
  errno = cause;
  return ok;
}

}  // namespace

std::string ThroughLinks(std::string path) {
  for (int i = 0; i < kLongestLinkChain; ++i) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<size_t>(st.st_size) + 256, '\0');
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0) return path;
    target.resize(static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    if (target.front() != '/' && slash != std::string::npos)
      target = path.substr(0, slash + 1) + target;
    path = target;
  }
  return path;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string target = ThroughLinks(path);
  struct stat st {};
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) return WriteIntoSpecialFile(target, bytes);

  std::string folder = FolderOf(target), name = NameOf(target);
  RemoveLeftovers(folder, name);
  // The new file keeps the old one's permissions.
  mode_t mode = exists ? (st.st_mode & 07777) : 0644;
  std::string temp;
  int fd = CreateTemp(folder, name, mode, temp);
  if (fd < 0) return false;
  if (exists) ::fchmod(fd, mode);  // past the umask, as the old file had them
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int cause = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    cause = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    cause = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = cause;  // the caller may say why
    return false;
  }
  // The rename is only lasting once the folder is on the disk too.
  return SyncFolder(folder);
}

}  // namespace pc::host
