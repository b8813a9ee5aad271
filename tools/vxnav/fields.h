#pragma once
// Splitting and parsing the whitespace-separated rows of the X-Plane files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::nav {

std::vector<std::string_view> SplitFields(std::string_view line);
// The same into a list the caller keeps, so that its room is reused.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// Strict parses: the whole field must be the number.
std::optional<double> ParseDouble(std::string_view field);
std::optional<int> ParseInt(std::string_view field);

// Fields first..end joined by single blanks.
std::string JoinFields(const std::vector<std::string_view>& fields, std::size_t first);

// Upper case, printable ASCII only (anything else becomes '?'), as the
// programs' screens show text.
std::string ScreenText(std::string_view text);
// ScreenText of fields first..end joined by single blanks, made at once.
std::string ScreenJoined(const std::vector<std::string_view>& fields, std::size_t first,
                         std::size_t end);

// The data's end-of-file row.
bool IsEndRow(std::string_view line);
bool IsEndRow(const std::vector<std::string_view>& fields);

// The file's opening rows: "I" (or "A") and the version and copyright row.
bool IsHeaderRow(const std::vector<std::string_view>& fields);

}  // namespace vx::nav
