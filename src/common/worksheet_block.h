#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/worksheet_state.h"

namespace common {

// The block's file form (see docs/worksheet-block.md): a header, every field
// in order at a fixed width, and the worksheet's own area at the end.
std::string EncodeWorksheetBlock(const WorksheetState& state);
// nullptr, with a message, for a file that is not a block or is cut short.
std::unique_ptr<WorksheetState> DecodeWorksheetBlock(std::string_view bytes, std::string& error);

}  // namespace common
