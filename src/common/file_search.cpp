#include "common/file_search.h"

#include "pc/dos_codes.h"

namespace common {

FileSearch::FileSearch(pc::Machine& machine) : machine_(machine) {
  transfer_area_ = machine_.Allocate(pc::dta::kSize);
  handler_ = machine_.interrupts().Install([this](pc::Registers& regs) {
    critical_code_ = static_cast<uint8_t>(regs.di & 0xFF);
    regs.set_al(pc::critical_action::kFail);
  });
}

void FileSearch::SearchFile(const std::string& path, uint16_t& attribute, std::string& foundName,
                            int mode, int& result) {
  pc::Dos& dos = machine_.dos();
  pc::FarPointer previous_area = dos.Dta();
  pc::FarPointer previous_handler = dos.GetVector(pc::int_no::kCriticalError);
  if (previous_handler != handler_) dos.SetVector(pc::int_no::kCriticalError, handler_);
  critical_code_.reset();
  dos.SetDta(transfer_area_);

  int error = 0;
  if (mode == 2) {
    error = dos.FindNext();
  } else if (mode == 1) {
    error = dos.FindFirst(path, static_cast<uint8_t>(attribute));
  } else {
    result = kBadMode;
  }
  if (mode == 1 || mode == 2) {
    if (critical_code_) {
      result = *critical_code_;
      critical_code_.reset();
    } else if (error != 0) {
      result = kDosErrorBase + error;
    } else {
      pc::Memory& memory = machine_.memory();
      foundName.assign(pc::dta::kNameBytes, '\0');
      for (uint16_t i = 0; i < pc::dta::kNameBytes; ++i)
        foundName[i] = static_cast<char>(
            memory.Read8(transfer_area_.segment,
                         static_cast<uint16_t>(transfer_area_.offset + pc::dta::kName + i)));
      attribute = memory.Read8(transfer_area_.segment,
                               static_cast<uint16_t>(transfer_area_.offset + pc::dta::kAttribute));
      result = kFound;
    }
  }
  dos.SetDta(previous_area);
  if (previous_handler != handler_) dos.SetVector(pc::int_no::kCriticalError, previous_handler);
}

}  // namespace common
