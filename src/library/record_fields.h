#pragma once
// Fixed-width fields inside a byte record: texts padded with blanks, singles as
// IEEE 754 32-bit little-endian. Reads past the end of a short record give
// blanks or zero, so a decoder never has to check lengths field by field.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::library {

inline constexpr char kBlank = ' ';

// Writes text into record[offset, offset + width): cut to width, blank-padded.
void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text);

// The field as stored, exactly width bytes; missing bytes read as blanks.
std::string GetText(std::string_view record, std::size_t offset, std::size_t width);

void PutSingle(std::string& record, std::size_t offset, float value);

// A missing field or a stored NaN or infinity reads as 0, so garbage never
// reaches position arithmetic.
float GetSingle(std::string_view record, std::size_t offset);

// One-byte flag: 'Y' or 'N'.
void PutFlag(std::string& record, std::size_t offset, bool value);
bool GetFlag(std::string_view record, std::size_t offset);

}  // namespace vx::library
