#pragma once
// A gzip file of modest size inflated in one call (libdeflate: about twice
// as fast as zlib's stream, which the larger and the unusual files keep).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace vx::nav {

// Held whole only up to this much text, so that memory stays bounded; the
// text of a larger file is streamed in chunks.
inline constexpr std::uintmax_t kLargestWholeText = std::uintmax_t{32} << 20;

struct WholeText {
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::uintmax_t stored_ = 0;  // the file's size, compressed

  std::string_view Text() const { return {bytes_.get(), size_}; }
};

// The text of a gzip file of one member whose trailer gives at most
// kLargestWholeText; nothing for any other file, a damaged one included,
// which is left to the streaming reader and its messages.
std::optional<WholeText> InflateWhole(const std::filesystem::path& path);

}  // namespace vx::nav
