#include "planner/print/printer_bytes.h"

namespace planner {

namespace {
constexpr uint8_t kReady = pc::Printer::kNotBusy | pc::Printer::kSelected;
}  // namespace

bool PrinterBytes::Send(uint8_t byte) {
  if (failed_) return false;
  status_ = machine_.printer().PrintChar(port_, byte);
  uint8_t seen =
      static_cast<uint8_t>((status_ | pc::Printer::kNotBusy) & ~pc::Printer::kAcknowledge);
  failed_ = seen != kReady;
  return !failed_;
}

bool PrinterBytes::Send(std::string_view bytes) {
  for (char c : bytes)
    if (!Send(static_cast<uint8_t>(c))) return false;
  return true;
}

}  // namespace planner
