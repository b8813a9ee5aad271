#include "pc/dos_codes.h"
#include "serial/serial_driver.h"

// The DOS hooks: a program that ends through DOS gets the driver's vectors
// given back first, and the driver's tick handler is not replaced under it.

namespace serial {

namespace {
constexpr uint16_t kExecLoadAndRun = pc::dos_fn::kExec << 8;
constexpr uint16_t kSetTickVector = pc::dos_fn::kSetVector << 8 | pc::int_no::kUserTick;
}  // namespace

void SerialDriver::ProgramEnding() {
  if (children_ == 0)
    RestoreVectors();
  else
    --children_;  // it is the child that ends
}

void SerialDriver::DosEntry(pc::Registers& regs) {
  pc::Interrupts& ints = machine_.interrupts();
  if (regs.ax == kExecLoadAndRun) {
    ++children_;
    ints.CallAt(saved_dos_, regs);
    // A program that could not be started will never end through DOS.
    if (regs.carry && children_ > 0) --children_;
    return;
  }
  if (regs.ah() == pc::dos_fn::kTerminate || regs.ah() == pc::dos_fn::kTerminateOld) {
    ProgramEnding();
    ints.CallAt(saved_dos_, regs);
    return;
  }
  if (regs.ax == kSetTickVector && children_ == 0 && !cleaned_up_) {
    regs.carry = false;  // refused without a word
    return;
  }
  ints.CallAt(saved_dos_, regs);
}

void SerialDriver::TerminateEntry(pc::Registers& regs) {
  ProgramEnding();
  machine_.interrupts().CallAt(saved_terminate_, regs);
}

void SerialDriver::IdleEntry(pc::Registers& regs) {
  machine_.interrupts().CallAt(saved_idle_, regs);
}

}  // namespace serial
