#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pc/host_files.h"

namespace pc {

// An open DOS file: random-access bytes and text lines ending in CR LF.
class DosFile {
 public:
  explicit DosFile(std::unique_ptr<HostFileHandle> file) : file_(std::move(file)) {}

  // Up to count bytes from the file position; fewer at the end.
  std::string Read(size_t count) { return file_->Read(count); }
  // One line without its CR LF; false at the end of the file.
  bool ReadLine(std::string& line);
  bool Write(std::string_view bytes) { return file_->Write(bytes); }
  // Byte positions count from 0 here.
  void Seek(uint64_t offset) { file_->Seek(offset); }
  uint64_t Position() const { return file_->Position(); }
  uint64_t Size() const { return file_->Size(); }
  // Forces what was written onto the disk.
  bool Flush() { return file_->Sync(); }

 private:
  std::unique_ptr<HostFileHandle> file_;
};

}  // namespace pc
