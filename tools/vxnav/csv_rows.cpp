#include "csv_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace vx::nav {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that end a run of plain text outside quotes.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (const char c : {kQuote, kComma, '\n', '\r'}) special[static_cast<unsigned char>(c)] = true;
  return special;
}();

// Cuts the bytes into records and fields as they come.
class CsvSplitter {
 public:
  using RecordTaker = std::function<bool(const std::vector<std::string_view>&, long line)>;

  CsvSplitter(const RecordTaker& take, std::string& error) : take_(take), error_(error) {}

  bool Feed(std::string_view chunk) {
    const char* at = chunk.data();
    const char* const end = at + chunk.size();
    while (at < end) {
      // Plain text runs are copied whole: only the special bytes are looked
      // at one by one.
      if (state_ == State::kQuoted) {
        const char* quote = static_cast<const char*>(std::memchr(at, kQuote, end - at));
        const char* stop = quote ? quote : end;
        line_ += std::count(at, stop, '\n');
        record_.append(at, stop);
        at = stop;
        if (!quote) break;
      } else if (state_ == State::kUnquoted) {
        const char* stop = at;
        while (stop < end && !kSpecial[static_cast<unsigned char>(*stop)]) ++stop;
        record_.append(at, stop);
        at = stop;
        if (at == end) break;
      }
      if (!Take(*at++)) return false;
      if (record_.size() > kLongestRecord) {
        error_ = "line " + std::to_string(record_line_) + ": a record runs on past " +
                 std::to_string(kLongestRecord) +
                 " bytes; likely cause: a quote that is never closed, or not a CSV file";
        return false;
      }
    }
    return true;
  }

  bool Finish() {
    if (state_ == State::kQuoted) {
      error_ = "the file ends inside the quoted field of the record of line " +
               std::to_string(record_line_) + "; likely cause: the file is cut short";
      return false;
    }
    if (!record_.empty() || !ends_.empty()) return EndRecord();
    return true;
  }

 private:
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };

  // One byte where the state machine has something to decide.
  bool Take(char c) {
    if (c == '\n') ++line_;
    switch (state_) {
      case State::kQuoted:
        if (c == kQuote) {
          state_ = State::kQuoteInQuoted;
        } else {
          record_.push_back(c);
        }
        return true;
      case State::kQuoteInQuoted:
        if (c == kQuote) {  // a doubled quote stands for one
          record_.push_back(c);
          state_ = State::kQuoted;
          return true;
        }
        state_ = State::kUnquoted;
        [[fallthrough]];
      case State::kFieldStart:
      case State::kUnquoted:
        if (c == kComma) {
          EndField();
        } else if (c == '\n') {
          return EndRecord();
        } else if (c == kQuote && state_ == State::kFieldStart) {
          state_ = State::kQuoted;
        } else if (c != '\r') {
          record_.push_back(c);
          state_ = State::kUnquoted;
        }
        return true;
    }
    return true;
  }

  void EndField() {
    ends_.push_back(record_.size());
    state_ = State::kFieldStart;
  }

  bool EndRecord() {
    EndField();
    const long line = record_line_;
    record_line_ = line_ + 1;
    fields_.clear();
    std::size_t start = 0;
    for (const std::size_t end : ends_) {
      fields_.emplace_back(record_.data() + start, end - start);
      start = end;
    }
    const bool empty_line = fields_.size() == 1 && fields_[0].empty();
    const bool go_on = empty_line || take_(fields_, line);
    record_.clear();
    ends_.clear();
    return go_on;
  }

  const RecordTaker& take_;
  std::string& error_;
  State state_ = State::kFieldStart;
  std::string record_;  // the fields' text, one after another
  std::vector<std::size_t> ends_;
  std::vector<std::string_view> fields_;
  long line_ = 0;         // line ends seen
  long record_line_ = 1;  // where the record being read began
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

constexpr std::size_t kChunkSize = 1 << 18;

}  // namespace

CsvFile PlainCsvFile(const std::filesystem::path& path) {
  std::error_code unknown;
  const auto size = std::filesystem::file_size(path, unknown);
  return CsvFile{path.string(),
                 [path](const ChunkTaker& take, std::string& error) {
                   std::ifstream in(path, std::ios::binary);
                   if (!in) {
                     error = path.string() + ": cannot be opened";
                     return false;
                   }
                   std::string chunk(kChunkSize, '\0');
                   while (in) {
                     in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                     const auto got = static_cast<std::size_t>(in.gcount());
                     if (got > 0 && !take(std::string_view(chunk.data(), got))) return true;
                   }
                   if (in.bad()) {
                     error = path.string() + ": cannot be read";
                     return false;
                   }
                   return true;
                 },
                 unknown ? 0 : size};
}

bool ForEachCsvRow(const CsvFile& file, std::span<const CsvColumn> columns, const CsvTaker& take,
                   RowTally& tally, std::string& error) {
  std::vector<int> at(columns.size(), -1);
  std::size_t header_size = 0;
  bool header = true;
  std::string cause;
  const CsvSplitter::RecordTaker take_record = [&](const std::vector<std::string_view>& fields,
                                                   long line) {
    tally.line_ = line;
    if (header) {
      header = false;
      header_size = fields.size();
      for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string_view name = Trimmed(fields[i]);
        if (i == 0 && name.starts_with(kByteOrderMark)) name = Trimmed(name.substr(3));
        for (std::size_t c = 0; c < columns.size(); ++c) {
          if (at[c] < 0 && columns[c].name_ == name) at[c] = static_cast<int>(i);
        }
      }
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (at[c] < 0 && columns[c].needed_) {
          cause = "line 1: the header has no column " + std::string(columns[c].name_) +
                  "; likely cause: not the file of that name as published, or a layout that "
                  "has changed";
          return false;
        }
      }
      return true;
    }
    if (fields.size() != header_size) {
      cause = "line " + std::to_string(line) + ": " + std::to_string(fields.size()) +
              " fields where the header has " + std::to_string(header_size) +
              "; likely cause: the file is cut short or damaged";
      return false;
    }
    std::string refused;
    if (!take(CsvRow(fields, at), refused)) {
      cause = "line " + std::to_string(line) + ": " + refused;
      return false;
    }
    tally.Used();
    return true;
  };
  CsvSplitter splitter(take_record, cause);
  std::string read_error;
  bool fed = true;
  const bool read = file.read_(
      [&](std::string_view chunk) {
        fed = splitter.Feed(chunk);
        return fed;
      },
      read_error);
  if (!read) {
    error = read_error;
    return false;
  }
  if (!fed || !splitter.Finish()) {
    error = file.name_ + ": " + cause;
    return false;
  }
  if (header) {
    error = file.name_ + ": empty; likely cause: the file is cut short";
    return false;
  }
  return true;
}

}  // namespace vx::nav
