#include "pc/host/block_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <thread>

#include "pc/host/host_file.h"

namespace pc::host {

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(10);

// One lock file for one block, however the block is named (a link, a
// relative path).
std::string LockPath(const std::string& block_path) {
  char resolved[PATH_MAX];
  if (::realpath(block_path.c_str(), resolved)) return std::string(resolved) + ".lock";
  return block_path + ".lock";
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A device or a pipe is opened without waiting for the other end, and only
// to be locked: nothing is read or written through this descriptor.
int OpenSpecial(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  return fd;
}

// The descriptor the program before in the chain handed on, if it holds
// this very lock file.
int Inherited(const std::string& lock_path) {
  const char* text = std::getenv(BlockLock::kInheritVariable);
  if (!text || !*text) return -1;
  char* end = nullptr;
  long fd = std::strtol(text, &end, 10);
  if (*end != '\0' || fd < 0 || fd > INT_MAX) return -1;
  if (!SameFile(static_cast<int>(fd), lock_path)) return -1;
  // On the description the lock was taken with, this succeeds at once.
  if (::flock(static_cast<int>(fd), LOCK_EX | LOCK_NB) != 0) return -1;
  ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  return static_cast<int>(fd);
}

std::string Owner(int fd) {
  char buffer[128];
  ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  size_t space = text.find(' ');
  if (space == std::string::npos || space == 0) return "another program";
  return "process " + text.substr(0, space) + " (" + text.substr(space + 1) + ")";
}

void NameOwner(int fd, const std::string& program) {
  std::string text = std::to_string(::getpid()) + " " + program + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

void Publish(int fd) { ::setenv(BlockLock::kInheritVariable, std::to_string(fd).c_str(), 1); }

}  // namespace

std::unique_ptr<BlockLock> BlockLock::Take(const std::string& block_path,
                                           const std::string& program,
                                           std::chrono::milliseconds wait, std::string& error) {
  const std::string target = ThroughLinks(block_path);
  const bool own = !SpecialFileKind(target).empty();
  const std::string lock_path = own ? target : LockPath(block_path);
  if (int fd = Inherited(lock_path); fd >= 0) {
    // After execv the process is the same, and so is the chain's end; a
    // module run as a child leaves the worksheet named as the owner, and the
    // file to it.
    bool same_process = own || Owner(fd).starts_with("process " + std::to_string(::getpid()) + " ");
    if (same_process && !own) NameOwner(fd, program);
    Publish(fd);
    return std::unique_ptr<BlockLock>(new BlockLock(fd, same_process && !own ? lock_path : ""));
  }
  auto give_up = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int fd = own ? OpenSpecial(lock_path)
                 : ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return std::unique_ptr<BlockLock>(new BlockLock(-1, ""));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= give_up) {
        error = block_path + " is in use by " + (own ? "another program" : Owner(fd));
        ::close(fd);
        return nullptr;
      }
      std::this_thread::sleep_for(kRetryInterval);
    }
    // The owner before may have removed the file as it let go: a lock on a
    // file no longer at the path keeps nobody out.
    if (!SameFile(fd, lock_path)) {
      ::close(fd);
      continue;
    }
    if (!own) NameOwner(fd, program);
    Publish(fd);
    return std::unique_ptr<BlockLock>(new BlockLock(fd, own ? "" : lock_path));
  }
}

BlockLock::~BlockLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no one locks it in between.
  if (!removes_.empty() && SameFile(fd_, removes_)) ::unlink(removes_.c_str());
  ::close(fd_);
}

void BlockLock::HandOnAtExec() {
  const char* text = std::getenv(kInheritVariable);
  if (!text || !*text) return;
  int fd = std::atoi(text);
  if (fd > STDERR_FILENO) ::fcntl(fd, F_SETFD, 0);
}

}  // namespace pc::host
