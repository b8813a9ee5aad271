#pragma once
// Files written whole are shared with the worksheet.
#include "common/whole_file_write.h"

namespace loran {
using common::WriteFileWhole;
}  // namespace loran
