#pragma once
#include <cstdint>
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

}  // namespace worksheet
