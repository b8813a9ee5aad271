#pragma once
#include <string>
#include <vector>

#include "pc/text_video.h"

namespace pc::host {

// The 25 rows of the screen as UTF-8 text, 80 characters each.
std::vector<std::string> ScreenRows(const TextVideo& video);
// The 25 rows of attributes, two hex digits per cell.
std::vector<std::string> AttributeRows(const TextVideo& video);
// The dump file: text rows, a blank line, attribute rows.
std::string ScreenDump(const TextVideo& video);

}  // namespace pc::host
