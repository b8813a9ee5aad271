#pragma once
// The text of an X-Plane file read in chunks, from a plain file as it is or
// from a gzip file inflated on the way (ISA-L's inflate: several times as
// fast as zlib's, and a stream, so that a file never sits whole in memory).
// A gzip file may hold several members, read one after the other; bytes
// after the last that start no member are passed over, as gzip does.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct inflate_state;

namespace vx::nav {

class TextSource {
 public:
  // Nothing, with the reason in error, when the file cannot be opened.
  static std::unique_ptr<TextSource> Open(const std::filesystem::path& path, std::string& error);
  ~TextSource();
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  // Fills `into` unless the text ends first: the bytes given, 0 at its end,
  // -1 with error set when the file cannot be read or is damaged.
  long Read(std::span<char> into, std::string& error);
  // How much of the file as stored has been used so far.
  long StoredBytesRead() const { return stored_read_ - static_cast<long>(Available()); }
  // True for a gzip file: its text is inflated as it is read.
  bool Inflates() const { return inflate_ != nullptr; }

 private:
  TextSource(const std::filesystem::path& path, int fd);
  // More of the file behind what is left of the input; false on a read error.
  bool Refill(std::string& error);
  std::size_t Available() const { return input_end_ - input_at_; }
  long ReadPlain(std::span<char> into, std::string& error);
  long ReadGzip(std::span<char> into, std::string& error);
  // After a member: true when another follows (its inflating begun).
  bool NextMember(std::string& error, bool& failed);
  std::string Failure(const std::string& what) const;

  std::filesystem::path path_;
  int fd_;
  bool at_file_end_ = false;
  long stored_read_ = 0;
  std::vector<unsigned char> input_;
  std::size_t input_at_ = 0;
  std::size_t input_end_ = 0;
  std::unique_ptr<inflate_state> inflate_;  // null for a plain file
  bool text_ended_ = false;
};

}  // namespace vx::nav
