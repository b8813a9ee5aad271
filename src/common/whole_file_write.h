#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/dos.h"

namespace common {

// Writes a file whole beside the old one, forces it onto the disk and only
// then puts it in place of the old one: whenever the program or the machine
// stops, the file holds the old bytes or the new. True when the new file is
// in place; on failure the old file is untouched and errno says why.
bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes);

// The same, saying why it failed for a message ("its folder is not there",
// "drive Q: is not ready", "No space left on device"); "" when the file is
// in place, or when there is nothing to add to "Cannot write NAME".
std::optional<std::string> WriteFileWholeWhyNot(pc::Dos& dos, std::string_view name,
                                                std::string_view bytes);

}  // namespace common
