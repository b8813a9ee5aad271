#pragma once
#include <string>
#include <vector>

#include "pc/screen_view.h"

namespace pc::host {

// The 25 rows of the screen as UTF-8 text, 80 characters each.
std::vector<std::string> ScreenRows(const ScreenView& video);
// The 25 rows of attributes, two hex digits per cell.
std::vector<std::string> AttributeRows(const ScreenView& video);
// The dump file: text rows, a blank line, attribute rows.
std::string ScreenDump(const ScreenView& video);

}  // namespace pc::host
