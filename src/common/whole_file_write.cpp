#include "common/whole_file_write.h"

#include <cerrno>
#include <cstring>

#include "pc/dos_codes.h"

namespace common {

bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes) {
  return dos.WriteWhole(name, bytes) == 0;
}

std::optional<std::string> WriteFileWholeWhyNot(pc::Dos& dos, std::string_view name,
                                                std::string_view bytes) {
  errno = 0;
  int code = dos.WriteWhole(name, bytes);
  if (code == 0) return std::nullopt;
  int cause = errno;
  // A name DOS refuses is "not found" too; only one with a folder in it
  // names a folder that is not there.
  const bool in_folder = name.find('\\') != std::string_view::npos;
  if ((code == pc::dos_error::kPathNotFound && in_folder) ||
      (code == pc::dos_error::kAccessDenied && cause == ENOENT))
    return "its folder is not there";
  if (code == pc::dos_error::kFailOnInt24 && name.size() >= 2 && name[1] == ':')
    return "drive " + std::string(name.substr(0, 2)) + " is not ready";
  if (cause != 0 && code == pc::dos_error::kAccessDenied) return std::string(std::strerror(cause));
  return "";
}

}  // namespace common
