#include "pc/printer.h"

namespace pc {

namespace {
// Only LPT1 is wired; LPT2 and LPT3 answer as ports with nothing attached.
constexpr int kLpt1 = 0;
}  // namespace

uint8_t Printer::Status(int printer) {
  if (printer != kLpt1 || !target_ || !target_->Ready()) return kStatusNotReady;
  return kStatusReady;
}

uint8_t Printer::PrintChar(int printer, uint8_t byte) {
  if (printer != kLpt1 || !target_ || !target_->Send(byte)) return kStatusNotReady;
  return kStatusReady;
}

std::string Printer::TakeComplaint() { return target_ ? target_->TakeComplaint() : ""; }

void Printer::Close() {
  if (!target_) return;
  target_->Close();
  std::string complaint = target_->TakeComplaint();
  if (!complaint.empty() && sink_) sink_(complaint);
}

}  // namespace pc
