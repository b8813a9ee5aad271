#pragma once
#include <cstdint>

#include "pc/graphics_video.h"
#include "pc/interrupts.h"
#include "pc/memory.h"
#include "pc/text_video.h"

namespace pc {

// The BIOS video service (INT 10h) as far as the programs use it: setting and
// reading the mode, the cursor of a page, a character and attribute at the
// cursor, and the EGA information call by which a program tells an EGA or
// VGA from the older adapters.
class VideoBios {
 public:
  static constexpr uint8_t kInterrupt = 0x10;
  // Functions in AH.
  static constexpr uint8_t kSetMode = 0x00;
  static constexpr uint8_t kSetCursor = 0x02;
  static constexpr uint8_t kGetCursor = 0x03;
  static constexpr uint8_t kWriteCharAttr = 0x09;
  static constexpr uint8_t kGetMode = 0x0F;
  static constexpr uint8_t kAlternateSelect = 0x12;
  // Sub-function of kAlternateSelect in BL.
  static constexpr uint8_t kEgaInformation = 0x10;

  // What the EGA information call finds. Older adapters leave BL alone.
  enum class Adapter { kCga, kEga, kVga };

  VideoBios(Memory& memory, Interrupts& interrupts, TextVideo& video, GraphicsVideo& graphics);

  Adapter adapter() const { return adapter_; }
  void SetAdapter(Adapter adapter) { adapter_ = adapter; }

 private:
  void Int10(Registers& regs);

  Memory& memory_;
  TextVideo& video_;
  GraphicsVideo& graphics_;
  Adapter adapter_ = Adapter::kVga;
};

}  // namespace pc
