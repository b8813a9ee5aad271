#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace worksheet {

// The worksheet's own part of the block, which the modules carry through
// unchanged: which rows the pilot marked as departure and destination.
// 0 means the default, the first and the last row.
struct WorksheetOwnData {
  int departure_mark = 0;
  int destination_mark = 0;
  bool operator==(const WorksheetOwnData&) const = default;
};

std::vector<uint8_t> EncodeWorksheetOwn(const WorksheetOwnData& own);
// False for bytes that are not ours (an empty area from a new block); own is
// then the defaults.
bool DecodeWorksheetOwn(const std::vector<uint8_t>& bytes, WorksheetOwnData& own);

// After the marks the area may hold sections of further worksheet data, each
// a 4-character tag, a 32-bit little-endian length and that many bytes; a
// reader that knows only the marks passes over them.
// The marks put in the area, the sections after them kept.
void PutWorksheetOwnMarks(std::vector<uint8_t>& area, const WorksheetOwnData& own);
// A section's bytes; empty when the area has none of that tag.
std::vector<uint8_t> OwnSection(const std::vector<uint8_t>& area, std::string_view tag);
// Puts a section in place of the one of the same tag, or after the others
// (an area that is not ours gets the default marks first).
void PutOwnSection(std::vector<uint8_t>& area, std::string_view tag,
                   const std::vector<uint8_t>& bytes);

}  // namespace worksheet
