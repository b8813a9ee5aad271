#include "common/whole_file_write.h"

namespace common {

bool WriteFileWhole(pc::Dos& dos, std::string_view name, std::string_view bytes) {
  return dos.WriteWhole(name, bytes) == 0;
}

}  // namespace common
