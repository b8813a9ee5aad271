#pragma once
#include <string>
#include <string_view>

#include "pc/dos.h"

namespace common {

// Writes a file whole beside the old one, forces it onto the disk and only
// then puts it in place of the old one: whenever the program or the machine
// stops, the file holds the old bytes or the new. True when the new file is
// in place; on failure the old file is untouched and errno says why.
bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes);

// The same, with why it failed in words for the pilot: the host's reason
// ("No such file or directory", "No space left on device") or DOS's.
bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes, std::string& why);

}  // namespace common
