#include "text_lines.h"

#include <zlib.h>

#include <memory>

#include "fields.h"

namespace vx::nav {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};
using GzHandle = std::unique_ptr<std::remove_pointer_t<gzFile>, GzCloser>;

void TakeLine(std::string_view line, const std::function<void(std::string_view)>& take) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  take(line);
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
  // over the end of a chunk is gathered in `partial`.
  std::vector<char> chunk(kChunkSize);
  std::string partial;
  for (;;) {
    const int got = gzread(file.get(), chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      int code = 0;
      error = path.string() + ": " + gzerror(file.get(), &code);
      return false;
    }
    if (got == 0) {
      int code = Z_OK;
      gzerror(file.get(), &code);
      if (code == Z_BUF_ERROR) {  // a compressed file that stops early
        error = path.string() + ": file ends too early (damaged?)";
        return false;
      }
      break;
    }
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
    if (progress) progress(gzoffset(file.get()));
  }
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
