// The worksheet block file, as every program reads it at its start.
#include <cstdlib>
#include <string>

#include "common/stored_values.h"
#include "common/worksheet_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::unique_ptr<common::WorksheetState> block = common::DecodeWorksheetBlock(bytes, error);
  if (!block) return 0;
  common::RepairStoredValues(*block);
  // What was read can be written and read again, with nothing left to replace.
  std::unique_ptr<common::WorksheetState> again =
      common::DecodeWorksheetBlock(common::EncodeWorksheetBlock(*block), error);
  if (!again || !common::RepairStoredValues(*again).empty()) std::abort();
  return 0;
}
