#pragma once
// CSV files as the FAA (NASR) and OurAirports publish them: a header row of
// column names, then one record a row; a field in double quotes may hold
// commas, line ends and doubled quotes. Readers find their columns by name,
// so that a column added or moved breaks nothing.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "row_tally.h"
#include "zip_archive.h"

namespace vx::nav {

// One CSV file of an input: its name in messages and a way to read it.
struct CsvFile {
  std::string name_;  // "NAV_BASE.csv", or "sub.zip: CSV_Data/x.zip: NAV_BASE.csv"
  std::function<bool(const ChunkTaker& take, std::string& error)> read_;
  std::uint64_t size_ = 0;  // bytes of text, 0 when unknown
};

// A CSV file on disk.
CsvFile PlainCsvFile(const std::filesystem::path& path);

struct CsvColumn {
  std::string_view name_;
  bool needed_ = true;  // a file without a needed column is refused
};

// The fields of one record, in the order of the reader's columns; a column
// that is not needed and not in the file reads as empty.
class CsvRow {
 public:
  CsvRow(const std::vector<std::string_view>& fields, const std::vector<int>& at)
      : fields_(fields), at_(at) {}
  std::string_view operator[](std::size_t column) const {
    const int at = at_[column];
    return at < 0 ? std::string_view() : fields_[static_cast<std::size_t>(at)];
  }

 private:
  const std::vector<std::string_view>& fields_;
  const std::vector<int>& at_;
};

// A record this long is no record: the file is refused there (a quote
// never closed would otherwise gather the rest of the file).
inline constexpr std::size_t kLongestRecord = 1 << 16;

// Returns false, with the cause in error, to refuse the file at this row.
using CsvTaker = std::function<bool(const CsvRow& row, std::string& error)>;

// Calls take for every record after the header; tally.line_ is the record's
// first line. False with error naming the file and line when the file cannot
// be read, lacks a needed column, has a record with another number of fields
// than its header (a file cut short), or the taker refuses a row.
bool ForEachCsvRow(const CsvFile& file, std::span<const CsvColumn> columns, const CsvTaker& take,
                   RowTally& tally, std::string& error);

}  // namespace vx::nav
