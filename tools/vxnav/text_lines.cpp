#include "text_lines.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "fields.h"
#include "input_limits.h"
#include "text_source.h"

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

bool TakeLine(std::string_view line, bool too_long, const LineTaker& take) {
  if (line.size() > kLongestLine) {
    line = line.substr(0, kLongestLine);
    too_long = true;
  }
  if (!too_long && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return take(line, too_long);
}

// Appends to a line that runs over a chunk's end, up to kLongestLine bytes.
void Gather(std::string& partial, bool& too_long, std::string_view more) {
  const std::size_t room = kLongestLine - std::min(kLongestLine, partial.size());
  if (more.size() > room) too_long = true;
  partial.append(more.substr(0, room));
}

// The next chunk, read by one of the workers while this one is split,
// or without workers after it.
class NextChunk {
 public:
  NextChunk(Workers* workers, std::function<long()> read) : read_(std::move(read)) {
    if (workers) task_.emplace(workers->Start([this] { got_ = read_(); }));
  }
  long Get() {
    if (!task_) return read_();
    task_->Wait();
    return got_;
  }

 private:
  std::function<long()> read_;
  long got_ = 0;
  std::optional<Workers::Task> task_;  // declared last: waited for first
};

// Hands out the lines of a text that comes in chunks. Lines are taken out
// of the chunk where they lie; only a line that runs over the end of a
// chunk is gathered in `partial_`, and never more than a row can be long.
class LineSplitter {
 public:
  enum Outcome { kGoOn, kTakerStopped, kNoText };

  LineSplitter(const std::filesystem::path& path, const LineTaker& take)
      : path_(path), take_(take) {}

  Outcome Split(std::string_view text, std::string& error) {
    for (;;) {
      const auto end = text.find('\n');
      if (end == std::string_view::npos) break;
      ++lines_;
      if (!in_partial_) {
        if (!TakeLine(text.substr(0, end), false, take_)) return kTakerStopped;
      } else {
        Gather(partial_, partial_too_long_, text.substr(0, end));
        if (!TakeLine(partial_, partial_too_long_, take_)) return kTakerStopped;
        partial_.clear();
        partial_too_long_ = false;
        in_partial_ = false;
        partial_length_ = 0;
      }
      text.remove_prefix(end + 1);
    }
    if (!text.empty()) {
      Gather(partial_, partial_too_long_, text);
      in_partial_ = true;
      partial_length_ += text.size();
      if (partial_length_ > kLongestText) {
        error = path_.string() + ": line " + std::to_string(lines_ + 1) + " runs past " +
                std::to_string(kLongestText >> 20) + " MB without an end: not an X-Plane text file";
        return kNoText;
      }
    }
    return kGoOn;
  }

  // The last line, when no line end follows it.
  void Finish() {
    if (in_partial_) TakeLine(partial_, partial_too_long_, take_);
  }

 private:
  const std::filesystem::path& path_;
  const LineTaker& take_;
  std::string partial_;
  bool partial_too_long_ = false;
  bool in_partial_ = false;
  std::uintmax_t partial_length_ = 0;  // of the line in `partial_`, all of it
  long lines_ = 0;
};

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

bool ForEachLine(const std::filesystem::path& path, const LineTaker& take, std::string& error,
                 const ReadProgress& progress, Workers* workers, std::uintmax_t overlap_from) {
  const auto source = TextSource::Open(path, error);
  if (!source) return false;
  LineSplitter lines(path, take);
  // The next chunk of a large compressed file is read and inflated by one
  // of the workers while this one is split, so that reading takes about as
  // long as the slower of the two; a chunk being read when the taker stops
  // is waited for.
  std::error_code unknown;
  Workers* const overlap =
      source->Inflates() && std::filesystem::file_size(path, unknown) >= overlap_from && !unknown
          ? workers
          : nullptr;
  std::vector<char> chunk(kChunkSize);
  std::vector<char> ahead(overlap ? kChunkSize : 0);  // the chunk read ahead, when one is
  std::vector<char>& next_into = overlap ? ahead : chunk;
  std::string read_error;  // of the one read under way
  const auto read_into = [&](std::vector<char>& into) { return source->Read(into, read_error); };
  for (long got = read_into(chunk); got != 0;) {
    if (got < 0) {
      error = read_error;
      return false;
    }
    const long read_so_far = source->StoredBytesRead();
    NextChunk next(overlap, [&] { return read_into(next_into); });
    if (progress) progress(read_so_far);
    const auto went =
        lines.Split(std::string_view(chunk.data(), static_cast<std::size_t>(got)), error);
    if (went == LineSplitter::kTakerStopped && source->Inflates() && error.empty()) {
      // What follows the rows the taker wanted is no data, but a gzip file
      // is read to its end all the same: only there does its checksum tell
      // a damaged file, whose garbage may have looked like an end row.
      for (got = next.Get(); got > 0; got = read_into(chunk)) {
      }
      if (got < 0) error = read_error;
      return got == 0;
    }
    if (went != LineSplitter::kGoOn) return went == LineSplitter::kTakerStopped;
    got = next.Get();  // without workers read only now, into the chunk split
    if (overlap) std::swap(chunk, ahead);
  }
  lines.Finish();
  return true;
}

std::string CycleOf(std::string_view text) {
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  constexpr std::size_t kShort = 4;  // "1310": year 2013, cycle 10
  constexpr std::size_t kLong = 7;   // "2013.10"
  constexpr std::size_t kYearDigits = 4;
  if (text.size() == kShort && digits(text)) {
    return "20" + std::string(text.substr(0, 2)) + "." + std::string(text.substr(2));
  }
  if (text.size() == kLong && text[kYearDigits] == '.' && digits(text.substr(0, kYearDigits)) &&
      digits(text.substr(kYearDigits + 1))) {
    return std::string(text);
  }
  return {};
}

FileHeader ReadFileHeader(const std::filesystem::path& path) {
  FileHeader header;
  GzHandle file(gzopen(path.c_str(), "rb"));
  if (!file) return header;
  std::vector<char> line(kLongestLine + 2);
  const auto next_fields = [&]() -> std::vector<std::string_view> {
    if (!gzgets(file.get(), line.data(), static_cast<int>(line.size()))) return {};
    return SplitFields(std::string_view(line.data()));
  };
  // Some files open with an empty row in place of "I"; after "I" or "A" the
  // next row is the version row whatever it says, otherwise only a row that
  // reads "NNN Version".
  constexpr int kRowsLookedAt = 3;
  std::vector<std::string_view> first;
  for (int i = 0; i < kRowsLookedAt && first.empty(); ++i) first = next_fields();
  const bool origin = first.size() == 1 && (first[0] == "I" || first[0] == "A");
  const std::string origin_text = origin ? std::string() : JoinFields(first, 0);
  const auto second = origin ? next_fields() : SplitFields(origin_text);
  if (second.empty() || (!origin && !IsHeaderRow(second))) return header;
  header.version_ = ParseInt(second[0]).value_or(0);
  // "... data cycle 2013.10, build ..." or "... data cycle 1709, build ..."
  for (std::size_t i = 0; i + 2 < second.size(); ++i) {
    if (second[i] == "data" && second[i + 1] == "cycle") {
      std::string_view cycle = second[i + 2];
      while (!cycle.empty() && (cycle.back() == ',' || cycle.back() == '.')) cycle.remove_suffix(1);
      header.cycle_ = CycleOf(cycle);
      break;
    }
  }
  return header;
}

bool ForEachDataRow(const std::filesystem::path& path,
                    const std::function<void(const std::vector<std::string_view>&)>& take,
                    RowTally& tally, std::string& error, const ReadProgress& progress,
                    Workers* workers) {
  bool after_origin = false;             // the row after "I" or "A" gives the version
  std::vector<std::string_view> fields;  // one list for all rows: no allocation per row
  tally.line_ = 0;
  return ForEachLine(
      path,
      [&](std::string_view line, bool too_long) {
        ++tally.line_;
        if (too_long) {
          tally.Unreadable();
        } else {
          SplitFields(line, fields);
          if (IsEndRow(fields)) return false;  // the rest is not data
          const bool origin = tally.line_ == 1 && IsHeaderRow(fields);
          const bool version = tally.line_ == 2 && after_origin;
          after_origin = origin;
          if (!fields.empty() && !origin && !version && !IsHeaderRow(fields)) take(fields);
        }
        return !tally.stop_ &&
               !(tally.unreadable_ >= kUnreadableRowsToGiveUp && tally.unreadable_ > tally.used_);
      },
      error, progress, workers);
}

}  // namespace vx::nav
