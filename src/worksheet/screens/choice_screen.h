#pragma once
#include <optional>
#include <string>
#include <vector>

#include "worksheet/run/worksheet_run.h"

namespace worksheet {

// When several library entries fit what the pilot typed: a list to pick one
// from with the cursor keys and Enter; Esc picks none.
std::optional<int> ChoosePoint(WorksheetRun& run, const std::vector<int>& numbers,
                               const std::string& entry);

}  // namespace worksheet
