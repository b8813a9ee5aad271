#pragma once
#include <cstddef>
#include <string_view>

namespace print_stream {

// Where a new print job starts inside bytes that a printer took as counted
// data: the stream was cut inside that data (a print killed part-way) and
// the count swallowed the start of the next job. A job start is a reset
// (ESC @, ESC E) directly followed by a command that sets a job up (ESC 3,
// ESC *, ESC &, ESC (, ESC %, another reset), the PCL job
// language's ESC %-12345X, a PCL resolution ESC *t#R, or an ESC/P line
// spacing ESC 3 n followed by CR, as the programs begin their prints. A
// candidate counts only when the bytes from it on read as commands without
// a fault. Returns the position in data, or npos.
size_t FindJobStart(std::string_view data);

}  // namespace print_stream
