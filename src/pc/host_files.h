#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// An open file of the real machine. Closed when destroyed.
class HostFileHandle {
 public:
  virtual ~HostFileHandle() = default;
  // Up to count bytes at the file position.
  virtual std::string Read(size_t count) = 0;
  virtual bool Write(std::string_view bytes) = 0;
  virtual bool Seek(uint64_t offset) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;
  // Forces what was written onto the disk.
  virtual bool Sync() = 0;
};

// The real machine's files and folders, as the DOS services reach them by
// host path. pc/host/ implements it.
class HostFiles {
 public:
  enum class Mode { kRead, kReadWrite, kCreate, kAppend };

  virtual ~HostFiles() = default;
  // nullptr with errno_out set when the file cannot be opened.
  virtual std::unique_ptr<HostFileHandle> Open(const std::string& path, Mode mode,
                                               int& errno_out) = 0;
  virtual bool IsDirectory(const std::string& path) const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  // Names in a folder, sorted; empty when it cannot be read.
  virtual std::vector<std::string> ListDirectory(const std::string& path) const = 0;
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;
  // The file written whole: the old one stays until the new one is complete
  // and on the disk. False, with errno set, when it could not be.
  virtual bool WriteWhole(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace pc
