#include "planner/library_lookup.h"

#include <string>

#include "library/library_files.h"
#include "library/vor_record.h"

namespace planner {

// Read by plain name, without the data path: the VOR file stays in the
// current directory.
bool VorHasDme(pc::Dos& dos, int n) {
  using namespace vx::library;
  if (n < 1) return false;
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(std::string(kVorFileName), pc::Dos::OpenMode::kRead, error);
  if (!file) return false;
  file->Seek(static_cast<uint64_t>(n - 1) * kVorRecordSize);
  // A short read (past the end) decodes as a record without DME.
  return DecodeVorRecord(file->Read(kVorRecordSize)).has_dme_;
}

}  // namespace planner
