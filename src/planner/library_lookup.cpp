#include "planner/library_lookup.h"

namespace planner {

namespace {
constexpr const char* kVorFile = "vxvrnd.dat";
constexpr int kVorRecordLength = 22;
constexpr size_t kDmeFlagOffset = 17;  // byte 18 of the record
constexpr char kHasDme = 'Y';
}  // namespace

bool VorHasDme(pc::Dos& dos, int n) {
  if (n < 1) return false;
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(kVorFile, pc::Dos::OpenMode::kRead, error);
  if (!file) return false;
  file->Seek(static_cast<uint64_t>(n - 1) * kVorRecordLength);
  std::string record = file->Read(kVorRecordLength);
  return record.size() > kDmeFlagOffset && record[kDmeFlagOffset] == kHasDme;
}

}  // namespace planner
