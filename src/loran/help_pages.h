#pragma once
#include "common/key_help.h"

namespace loran {

// The keys of the programming screen (H or ?, since F1..F9 choose routes
// there) and of the options screen (F1, H or ?).
const common::HelpPage& ProgrammingHelp();
const common::HelpPage& OptionsHelp();

}  // namespace loran
