#pragma once
// The summary vxnav prints at the end of a run: what it kept and dropped.

#include <ostream>

#include "import.h"

namespace vx::nav {

void PrintReport(const ImportReport& report, std::ostream& out);

}  // namespace vx::nav
