#include "pc/host/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace pc::host {

std::optional<HostFile> HostFile::Open(const std::string& path, Mode mode, int& errno_out) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::kRead:
      flags |= O_RDONLY;
      break;
    case Mode::kReadWrite:
      flags |= O_RDWR | O_CREAT;
      break;
    case Mode::kCreate:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
    case Mode::kAppend:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
  }
  if (IsDirectory(path)) {
    errno_out = EISDIR;
    return std::nullopt;
  }
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    errno_out = errno;
    return std::nullopt;
  }
  uint64_t position = 0;
  if (mode == Mode::kAppend) {
    off_t end = ::lseek(fd, 0, SEEK_END);
    position = end < 0 ? 0 : static_cast<uint64_t>(end);
  }
  errno_out = 0;
  return HostFile(fd, position);
}

HostFile::HostFile(HostFile&& other) noexcept : fd_(other.fd_), position_(other.position_) {
  other.fd_ = -1;
}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    position_ = other.position_;
    other.fd_ = -1;
  }
  return *this;
}

HostFile::~HostFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string HostFile::Read(size_t count) {
  std::string out(count, '\0');
  size_t got = 0;
  while (got < count) {
    ssize_t n = ::pread(fd_, out.data() + got, count - got, static_cast<off_t>(position_ + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  out.resize(got);
  position_ += got;
  return out;
}

std::string HostFile::ReadToEnd() {
  constexpr size_t kChunk = 65536;
  std::string out;
  char buffer[kChunk];
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  position_ += out.size();
  return out;
}

bool HostFile::Write(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                         static_cast<off_t>(position_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  position_ += done;
  return true;
}

bool HostFile::Seek(uint64_t offset) {
  position_ = offset;
  return true;
}

uint64_t HostFile::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

bool HostFile::Sync() { return ::fsync(fd_) == 0; }

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::optional<std::string> ReadWholeFile(const std::string& path) {
  int err = 0;
  std::optional<HostFile> file = HostFile::Open(path, HostFile::Mode::kRead, err);
  if (!file) return std::nullopt;
  if (SpecialFileKind(path).empty()) return file->Read(static_cast<size_t>(file->Size()));
  return file->ReadToEnd();
}

std::string SpecialFileKind(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISFIFO(st.st_mode)) return "a named pipe";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "";
}

}  // namespace pc::host
