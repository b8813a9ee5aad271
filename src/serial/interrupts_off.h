#pragma once
#include "pc/machine.h"

namespace serial {

// CLI for a scope, then the interrupt flag as it was.
class InterruptsOff {
 public:
  explicit InterruptsOff(pc::Machine& machine)
      : machine_(machine), was_enabled_(machine.InterruptsEnabled()) {
    machine_.DisableInterrupts();
  }
  ~InterruptsOff() {
    if (was_enabled_) machine_.EnableInterrupts();
  }
  InterruptsOff(const InterruptsOff&) = delete;
  InterruptsOff& operator=(const InterruptsOff&) = delete;

 private:
  pc::Machine& machine_;
  bool was_enabled_;
};

}  // namespace serial
