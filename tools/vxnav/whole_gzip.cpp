#include "whole_gzip.h"

#include <libdeflate.h>

#include <fstream>

namespace vx::nav {
namespace {

constexpr std::size_t kTrailerSize = 4;
constexpr std::uintmax_t kSmallestGzip = 18;  // header and trailer
constexpr unsigned char kMagic[] = {0x1f, 0x8b};

struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

std::optional<WholeText> InflateWhole(const std::filesystem::path& path) {
  std::error_code unknown;
  const std::uintmax_t stored = std::filesystem::file_size(path, unknown);
  if (unknown || stored < kSmallestGzip || stored > kLargestWholeText) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  auto compressed = std::make_unique_for_overwrite<char[]>(stored);
  if (!in.read(compressed.get(), static_cast<std::streamsize>(stored))) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(compressed.get());
  if (bytes[0] != kMagic[0] || bytes[1] != kMagic[1]) return std::nullopt;
  // The trailer's length is of the last member only and modulo 4 GiB: room
  // for it is no promise, and a file that needs more is streamed instead.
  std::size_t size = 0;
  for (std::size_t i = kTrailerSize; i-- > 0;) size = size << 8 | bytes[stored - kTrailerSize + i];
  if (size > kLargestWholeText) return std::nullopt;

  const std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) return std::nullopt;
  WholeText whole{std::make_unique_for_overwrite<char[]>(size + 1), 0, stored};
  std::size_t consumed = 0;
  const auto result =
      libdeflate_gzip_decompress_ex(decompressor.get(), compressed.get(), stored,
                                    whole.bytes_.get(), size, &consumed, &whole.size_);
  // Anything after the member (another member, or bytes zlib would pass
  // over) is for the streaming reader to judge.
  if (result != LIBDEFLATE_SUCCESS || consumed != stored) return std::nullopt;
  return whole;
}

}  // namespace vx::nav
