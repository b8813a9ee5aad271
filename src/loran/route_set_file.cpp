#include "loran/route_set_file.h"

#include <optional>

#include "loran/route_set_record.h"
#include "loran/whole_file_write.h"
#include "pc/dos_codes.h"

namespace loran {

bool RouteSetFile::ReadAll(std::string& bytes) {
  bytes.clear();
  int error = 0;
  std::optional<pc::DosFile> file = dos_.Open(kFileName, pc::Dos::OpenMode::kRead, error);
  if (!file) return error == pc::dos_error::kFileNotFound;
  size_t size = static_cast<size_t>(file->Size());
  bytes = file->Read(size);
  return bytes.size() == size;
}

bool RouteSetFile::ReadNames(RouteSetNameList& names) {
  std::string bytes;
  bool ok = ReadAll(bytes);
  for (int n = 1; n <= kRouteSetCount; ++n) {
    size_t at = static_cast<size_t>(n - 1) * record::kBytes;
    names[static_cast<size_t>(n)] =
        at < bytes.size() ? RecordName(std::string_view(bytes).substr(at, record::kBytes)) : "";
  }
  return ok;
}

bool RouteSetFile::ReadRecord(int position, std::string& record) {
  record.assign(record::kBytes, '\0');
  if (position < 1) return true;
  int error = 0;
  std::optional<pc::DosFile> file = dos_.Open(kFileName, pc::Dos::OpenMode::kRead, error);
  if (!file) return error == pc::dos_error::kFileNotFound;
  uint64_t at = static_cast<uint64_t>(position - 1) * record::kBytes;
  if (at >= file->Size()) return true;
  file->Seek(at);
  std::string got = file->Read(record::kBytes);
  record.replace(0, got.size(), got);
  return true;
}

bool RouteSetFile::WriteRecord(int position, std::string_view record) {
  if (position < 1 || record.size() != record::kBytes) return false;
  std::string bytes;
  if (!ReadAll(bytes)) return false;
  size_t at = static_cast<size_t>(position - 1) * record::kBytes;
  if (bytes.size() < at + record::kBytes) bytes.resize(at + record::kBytes, '\0');
  bytes.replace(at, record::kBytes, record);

  return WriteFileWhole(dos_, kFileName, bytes);
}

}  // namespace loran
