#pragma once
// A ZIP archive read through libzip: its member names, and a member's bytes
// as a stream of chunks, so that a large member never sits whole in memory.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace vx::nav {

// Takes the next chunk of a member; false stops the reading.
using ChunkTaker = std::function<bool(std::string_view chunk)>;

class ZipArchive {
 public:
  // Nothing, with the reason in error, when the file is no readable ZIP.
  static std::unique_ptr<ZipArchive> Open(const std::filesystem::path& path, std::string& error);
  // An archive held in memory (a ZIP inside a ZIP); name is for messages.
  static std::unique_ptr<ZipArchive> OpenBytes(std::shared_ptr<const std::string> bytes,
                                               const std::string& name, std::string& error);
  // Another handle on the same archive: libzip reads one archive on one
  // thread at a time, so each reading thread takes its own.
  std::unique_ptr<ZipArchive> Another(std::string& error) const;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::vector<std::string>& Names() const { return names_; }
  // Uncompressed size as the archive's directory gives it; 0 when unknown.
  std::uint64_t SizeOf(const std::string& member) const;
  // Calls take with the member's bytes in order. False with error set when
  // the member is missing or damaged (a bad checksum, a cut-short archive).
  bool Read(const std::string& member, const ChunkTaker& take, std::string& error) const;
  // The whole member, refused beyond most bytes.
  bool ReadWhole(const std::string& member, std::uint64_t most, std::string& bytes,
                 std::string& error) const;

 private:
  ZipArchive(zip* archive, std::filesystem::path path, std::string name,
             std::shared_ptr<const std::string> bytes);

  zip* archive_;
  std::filesystem::path path_;  // when opened from a file
  std::string name_;
  std::shared_ptr<const std::string> bytes_;  // the archive itself, when opened from memory
  std::vector<std::string> names_;
};

}  // namespace vx::nav
