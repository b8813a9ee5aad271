#pragma once
// A CSV row for the test files of NASR's layout, filled by column name.

#include <string>
#include <string_view>
#include <vector>

namespace vx::nav::testing {

// One CSV row, filled by column name; every other column of the header is
// left empty.
class CsvRecord {
 public:
  explicit CsvRecord(std::string_view header);
  CsvRecord& Text(std::string_view column, std::string_view value);    // quoted
  CsvRecord& Number(std::string_view column, std::string_view value);  // as is
  std::string Line() const;                                            // with its CR LF

 private:
  std::vector<std::string> names_;
  std::vector<std::string> fields_;
};

}  // namespace vx::nav::testing
