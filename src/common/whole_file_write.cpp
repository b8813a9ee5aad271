#include "common/whole_file_write.h"

#include <cerrno>
#include <cstring>

#include "pc/dos_codes.h"

namespace common {

bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes) {
  return dos.WriteWhole(name, bytes) == 0;
}

bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes, std::string& why) {
  errno = 0;
  int error = dos.WriteWhole(name, bytes);
  if (error == 0) return true;
  // The host's reason where the host file call gave one; else DOS's.
  if (errno != 0)
    why = std::strerror(errno);
  else if (error == pc::dos_error::kFailOnInt24)
    why = "the drive is not ready (mapped to no folder)";
  else if (error == pc::dos_error::kPathNotFound)
    why = "path not found (no such folder, or a character DOS refuses)";
  else if (error == pc::dos_error::kAccessDenied)
    why = "access denied (a device's name, or a file that cannot be replaced)";
  else
    why = "not a name DOS takes";
  return false;
}

}  // namespace common
