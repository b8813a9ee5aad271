#pragma once
#include <string>
#include <vector>

#include "app/program_runner.h"

namespace worksheet {

// "vxrt where": every file and folder the programs use, each with the rule
// that chose it and whether it is there, as the pilot reads it.
std::string WhereText(app::Session& session);
// "where" alone, in any case.
bool IsWhereCommand(const std::vector<std::string>& arguments);

}  // namespace worksheet
