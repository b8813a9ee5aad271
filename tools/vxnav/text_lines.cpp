#include "text_lines.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <future>
#include <memory>

#include "fields.h"

namespace vx::nav {
namespace {

constexpr std::size_t kChunkSize = 1 << 18;
constexpr std::size_t kGzipTrailerSize = 4;
constexpr std::uintmax_t kGzipMinimumSize = 18;  // header and trailer
constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};
using GzHandle = std::unique_ptr<std::remove_pointer_t<gzFile>, GzCloser>;

void TakeLine(std::string_view line, const std::function<void(std::string_view)>& take) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  take(line);
}

// After a gzread that returned got: false, with the message, on a read
// error or (at the end) a compressed file that stops early.
bool ReadWentWell(gzFile file, int got, const std::filesystem::path& path, std::string& error) {
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  if (got < 0) {
    error = path.string() + ": " + message;
    return false;
  }
  if (got == 0 && code == Z_BUF_ERROR) {
    error = path.string() + ": file ends too early (damaged?)";
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> FindInputFile(const std::filesystem::path& folder,
                                                   std::string_view base) {
  std::error_code ignored;
  for (const auto& name : {std::string(base) + ".gz", std::string(base)}) {
    const auto path = folder / name;
    if (std::filesystem::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::uintmax_t TextSize(const std::filesystem::path& path) {
  std::error_code unknown;
  const std::uintmax_t stored = std::filesystem::file_size(path, unknown);
  if (unknown) return 0;
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, kGzipTrailerSize> trailer{};
  if (stored < kGzipMinimumSize || !in.read(reinterpret_cast<char*>(trailer.data()), 2) ||
      trailer[0] != kGzipMagic[0] || trailer[1] != kGzipMagic[1]) {
    return stored;  // a plain file is its text
  }
  // A gzip file ends with the length of its text (modulo 4 GiB), little-endian.
  in.seekg(static_cast<std::streamoff>(stored - kGzipTrailerSize));
  if (!in.read(reinterpret_cast<char*>(trailer.data()), kGzipTrailerSize)) return 0;
  std::uintmax_t size = 0;
  for (std::size_t i = kGzipTrailerSize; i-- > 0;) size = size << 8 | trailer[i];
  return size;
}

bool ForEachLine(const std::filesystem::path& path,
                 const std::function<void(std::string_view)>& take, std::string& error,
                 const ReadProgress& progress) {
  // gzopen reads plain files as they are, so one reader serves both.
  GzHandle file(gzopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open " + path.string();
    return false;
  }
  // Lines are handed out of the chunk where they lie; only a line that runs
  // over the end of a chunk is gathered in `partial`. The next chunk is
  // inflated on a second thread while this one is split, so that reading
  // takes about as long as the slower of the two.
  std::vector<char> chunk(kChunkSize);
  std::vector<char> next_chunk(kChunkSize);
  const auto read_into = [&](std::vector<char>& into) {
    return gzread(file.get(), into.data(), static_cast<unsigned>(into.size()));
  };
  std::string partial;
  for (int got = read_into(chunk); got != 0; std::swap(chunk, next_chunk)) {
    if (!ReadWentWell(file.get(), got, path, error)) return false;
    const long read_so_far = gzoffset(file.get());
    auto next = std::async(std::launch::async, read_into, std::ref(next_chunk));
    if (progress) progress(read_so_far);
    std::string_view text(chunk.data(), static_cast<std::size_t>(got));
    for (;;) {
      const auto end = text.find('\n');
      if (end == std::string_view::npos) break;
      if (partial.empty()) {
        TakeLine(text.substr(0, end), take);
      } else {
        partial.append(text.substr(0, end));
        TakeLine(partial, take);
        partial.clear();
      }
      text.remove_prefix(end + 1);
    }
    partial.append(text);
    got = next.get();
  }
  if (!ReadWentWell(file.get(), 0, path, error)) return false;
  if (!partial.empty()) TakeLine(partial, take);
  return true;
}

bool ForEachDataRow(const std::filesystem::path& path,
                    const std::function<void(const std::vector<std::string_view>&)>& take,
                    std::string& error, const ReadProgress& progress) {
  bool ended = false;
  std::vector<std::string_view> fields;  // one list for all rows: no allocation per row
  return ForEachLine(
      path,
      [&](std::string_view line) {
        if (ended) return;
        SplitFields(line, fields);
        if (IsEndRow(fields)) {
          ended = true;
          return;
        }
        if (fields.empty() || IsHeaderRow(fields)) return;
        take(fields);
      },
      error, progress);
}

}  // namespace vx::nav
