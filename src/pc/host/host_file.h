#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::host {

// A file of the real machine, by file descriptor. Closed when destroyed.
class HostFile {
 public:
  enum class Mode { kRead, kReadWrite, kCreate, kAppend };

  // nullopt with errno_out set when the file cannot be opened.
  static std::optional<HostFile> Open(const std::string& path, Mode mode, int& errno_out);

  HostFile(HostFile&& other) noexcept;
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;
  ~HostFile();

  // Reads up to count bytes at the file position.
  std::string Read(size_t count);
  // Reads on to the end of a stream (a pipe's last writer gone).
  std::string ReadToEnd();
  bool Write(std::string_view bytes);
  bool Seek(uint64_t offset);
  uint64_t Position() const { return position_; }
  uint64_t Size() const;
  bool Sync();

 private:
  explicit HostFile(int fd, uint64_t position) : fd_(fd), position_(position) {}
  int fd_ = -1;
  uint64_t position_ = 0;
};

bool IsDirectory(const std::string& path);
bool Exists(const std::string& path);
// Names in a folder, sorted; empty when it cannot be read.
std::vector<std::string> ListDirectory(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);

// A pipe or a device is read up to its end, a plain file to its size.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The file a symbolic link names, through every link of a chain; any other
// path as it is.
std::string ThroughLinks(std::string path);
// "a device", "a named pipe" or "a socket"; "" for a plain file, a folder or
// nothing at all.
std::string SpecialFileKind(const std::string& path);
// A new file beside the target under a name no other writer uses, synced,
// renamed over it, and the folder synced: a reader sees the old content or
// the new, never a mix, and a save that reports success survives a power
// loss. A symbolic link is saved through (the file it names is replaced);
// a named pipe or a device is written into, never replaced (a pipe nobody
// reads fails at once with ENXIO). Temporary files
// that a killed save of the same file left behind are removed. On failure
// errno tells why and the old file is untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace pc::host
