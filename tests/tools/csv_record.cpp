#include "csv_record.h"

#include <algorithm>
#include <stdexcept>

namespace vx::nav::testing {

CsvRecord::CsvRecord(std::string_view header) {
  for (std::size_t start = 0; start < header.size();) {
    const auto comma = std::min(header.find(',', start), header.size());
    std::string name(header.substr(start, comma - start));
    std::erase(name, '"');
    names_.push_back(std::move(name));
    start = comma + 1;
  }
  fields_.assign(names_.size(), {});
}

CsvRecord& CsvRecord::Text(std::string_view column, std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return Number(column, quoted + "\"");
}

CsvRecord& CsvRecord::Number(std::string_view column, std::string_view value) {
  const auto at = std::find(names_.begin(), names_.end(), column);
  if (at == names_.end()) throw std::runtime_error("no column " + std::string(column));
  fields_[static_cast<std::size_t>(at - names_.begin())] = value;
  return *this;
}

std::string CsvRecord::Line() const {
  std::string line;
  for (std::size_t i = 0; i < fields_.size(); ++i) line += (i ? "," : "") + fields_[i];
  return line + "\r\n";
}

}  // namespace vx::nav::testing
