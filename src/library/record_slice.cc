#include "library/record_slice.h"

namespace vx::library {

std::string_view RecordSlice(std::string_view file, std::size_t record_size, long n) {
  if (n < 1 || record_size == 0) return {};
  const auto start = static_cast<std::size_t>(n - 1) * record_size;
  if (start >= file.size()) return {};
  return file.substr(start, record_size);
}

long RecordCount(std::string_view file, std::size_t record_size) {
  if (record_size == 0) return 0;
  return static_cast<long>(file.size() / record_size);
}

}  // namespace vx::library
