#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "pc/memory.h"
#include "pc/registers.h"

namespace pc {

// The interrupt vector table at 0000:0000 and the code it points to. Code is
// a C++ handler registered at an address of its own, so a program can save a
// vector, install its own handler, chain to the old one and put it back,
// exactly as on the PC.
class Interrupts {
 public:
  using Handler = std::function<void(Registers&)>;

  explicit Interrupts(Memory& memory) : memory_(memory) {}

  // Gives a handler an address; the same handler object stays at it.
  FarPointer Install(Handler handler);

  FarPointer Vector(uint8_t number) const;
  void SetVector(uint8_t number, FarPointer address);

  // INT n: runs the handler the vector points to (nothing if none), with
  // interrupts disabled on entry and the flag as it was after the return.
  void Call(uint8_t number, Registers& regs);
  // A far call to a handler address, used to chain to a saved vector; the
  // handler's return puts the flag back as well.
  void CallAt(FarPointer address, Registers& regs);

  // The processor's interrupt flag (CLI, STI). The machine enables
  // interrupts through its own call, where pending ones are taken.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  // Handler addresses live in the BIOS ROM segment, out of the way of data.
  static constexpr uint16_t kHandlerSegment = 0xF000;

  Memory& memory_;
  std::map<uint16_t, Handler> handlers_;
  uint16_t next_offset_ = 0x1000;
  bool enabled_ = true;
};

}  // namespace pc
