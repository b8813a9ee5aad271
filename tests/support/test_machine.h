#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace testing_support {

// A folder of its own for one test, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // Writes a file below the folder, making folders as needed.
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};

// While it lives, this process and the programs it starts cannot write a
// file past limit bytes: a write fails with "File too large", as one on a
// full disk fails, and the old file must come through unharmed.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  uint64_t before_ = 0;
  void (*signal_before_)(int) = nullptr;
};

// A printer that takes a number of bytes and then fails.
class FakePrinter : public pc::PrinterTarget {
 public:
  explicit FakePrinter(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
  bool Ready() override { return received_->size() < capacity_; }
  bool Send(uint8_t byte) override {
    if (received_->size() >= capacity_) return false;
    received_->push_back(static_cast<char>(byte));
    return true;
  }
  // The bytes, shared so a test keeps them after the machine owns the target.
  std::shared_ptr<std::string> received() const { return received_; }

 private:
  size_t capacity_;
  std::shared_ptr<std::string> received_ = std::make_shared<std::string>();
};

// A headless machine on the virtual clock.
std::unique_ptr<pc::Machine> MakeMachine(std::unique_ptr<pc::PrinterTarget> printer = nullptr);

// INT 21h 4B00h, load and execute, as a program asks for it: the program's
// DOS path and its command tail in memory of the machine. The registers as
// DOS leaves them (carry set on failure).
pc::Registers DosExec(pc::Machine& machine, const std::string& program, const std::string& tail);

// The screen rows with trailing blanks removed, rows 1..25 at [0..24].
std::vector<std::string> Rows(pc::Machine& machine);
// One row (1-based), trailing blanks removed.
std::string Row(pc::Machine& machine, int row);

}  // namespace testing_support
