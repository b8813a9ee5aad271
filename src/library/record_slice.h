#pragma once
// Record n (counted from 1) of a file of fixed-length records held in memory.

#include <cstddef>
#include <string_view>

namespace vx::library {

// Empty when n is below 1 or the record lies beyond the end (a partial last
// record is returned as far as it goes); the decoders turn that into their
// empty record.
std::string_view RecordSlice(std::string_view file, std::size_t record_size, long n);

// Whole records in the file; a partial last record does not count.
long RecordCount(std::string_view file, std::size_t record_size);

}  // namespace vx::library
