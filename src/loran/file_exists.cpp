#include "loran/file_exists.h"

#include "pc/dos_codes.h"

namespace loran {

namespace {
// Read-only, hidden, system and archive files; no directories or labels.
constexpr uint8_t kFileAttributes = pc::file_attr::kReadOnly | pc::file_attr::kHidden |
                                    pc::file_attr::kSystem | pc::file_attr::kArchive;
}  // namespace

FileProbe::FileProbe(pc::Machine& machine) : machine_(machine) {
  transfer_area_ = machine_.Allocate(pc::dta::kSize);
  handler_ = machine_.interrupts().Install(
      [](pc::Registers& regs) { regs.set_al(pc::critical_action::kFail); });
}

int16_t FileProbe::FileExists(const std::string& path) {
  if (path.empty() || path.size() > kLongestPath) return kNotFound;
  pc::Dos& dos = machine_.dos();
  pc::FarPointer previous_handler = dos.GetVector(pc::int_no::kCriticalError);
  pc::FarPointer previous_area = dos.Dta();
  dos.SetVector(pc::int_no::kCriticalError, handler_);
  dos.SetDta(transfer_area_);
  std::string name = path;
  name.push_back('\0');
  int error = dos.FindFirst(name, kFileAttributes);
  dos.SetVector(pc::int_no::kCriticalError, previous_handler);
  dos.SetDta(previous_area);
  return error == 0 ? kFound : kNotFound;
}

}  // namespace loran
