#include "text_lines.h"

#include <zlib.h>

#include <array>
#include <memory>

#include "fields.h"

namespace vx::nav {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};
using GzHandle = std::unique_ptr<std::remove_pointer_t<gzFile>, GzCloser>;

void TakeLine(std::string& line, const std::function<void(std::string_view)>& take) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  take(line);
  line.clear();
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
                 const std::function<void(std::string_view)>& take, std::string& error) {
  // gzopen reads plain files as they are, so one reader serves both.
  GzHandle file(gzopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open " + path.string();
    return false;
  }
  std::array<char, kChunkSize> chunk{};
  std::string line;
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
    for (int i = 0; i < got; ++i) {
      if (chunk[static_cast<std::size_t>(i)] == '\n') {
        TakeLine(line, take);
      } else {
        line += chunk[static_cast<std::size_t>(i)];
      }
    }
  }
  if (!line.empty()) TakeLine(line, take);
  return true;
}

bool ForEachDataRow(const std::filesystem::path& path,
                    const std::function<void(const std::vector<std::string_view>&)>& take,
                    std::string& error) {
  bool ended = false;
  return ForEachLine(
      path,
      [&](std::string_view line) {
        if (ended) return;
        if (IsEndRow(line)) {
          ended = true;
          return;
        }
        const auto fields = SplitFields(line);
        if (fields.empty() || IsHeaderRow(fields)) return;
        take(fields);
      },
      error);
}

}  // namespace vx::nav
