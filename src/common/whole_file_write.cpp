#include "common/whole_file_write.h"

#include <optional>

namespace common {

bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view new_name,
                    std::string_view bytes) {
  int error = 0;
  {
    std::optional<pc::DosFile> file = dos.Open(new_name, pc::Dos::OpenMode::kCreate, error);
    if (!file) return false;
    if (!file->Write(bytes) || !file->Flush()) {
      file.reset();
      dos.Delete(new_name);
      return false;
    }
  }
  if (dos.Replace(new_name, name) != 0) {
    dos.Delete(new_name);
    return false;
  }
  return true;
}

}  // namespace common
