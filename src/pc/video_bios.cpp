#include "pc/video_bios.h"

namespace pc {

namespace {
constexpr uint16_t kCursorShape = 0x0607;  // the underline cursor of a colour adapter
// EGA information answers: colour mode, 256 KB of video memory.
constexpr uint8_t kColourMode = 0x00;
constexpr uint8_t kMemory256K = 0x03;
constexpr uint8_t kEnhancedColourSwitches = 0x09;
}  // namespace

VideoBios::VideoBios(Memory& memory, Interrupts& interrupts, TextVideo& video,
                     GraphicsVideo& graphics)
    : memory_(memory), video_(video), graphics_(graphics) {
  interrupts.SetVector(kInterrupt, interrupts.Install([this](Registers& r) { Int10(r); }));
}

void VideoBios::Int10(Registers& regs) {
  uint8_t page = static_cast<uint8_t>((regs.bx >> 8) % TextVideo::kPages);
  uint16_t cursor_at = static_cast<uint16_t>(bda::kCursorPos + 2 * page);
  switch (regs.ah()) {
    case kSetMode:
      // A mode the card has not got leaves the screen as it is.
      if (regs.al() == video_mode::kText80 || regs.al() == video_mode::kMonoText)
        graphics_.LeaveGraphics();
      else
        graphics_.SetMode(regs.al());
      break;
    case kSetCursor:
      memory_.Write8(bda::kSegment, cursor_at, static_cast<uint8_t>(regs.dx));
      memory_.Write8(bda::kSegment, static_cast<uint16_t>(cursor_at + 1),
                     static_cast<uint8_t>(regs.dx >> 8));
      break;
    case kGetCursor:
      regs.dx = static_cast<uint16_t>(
          memory_.Read8(bda::kSegment, cursor_at) |
          memory_.Read8(bda::kSegment, static_cast<uint16_t>(cursor_at + 1)) << 8);
      regs.cx = kCursorShape;
      break;
    case kWriteCharAttr: {
      int column = memory_.Read8(bda::kSegment, cursor_at);
      int row = memory_.Read8(bda::kSegment, static_cast<uint16_t>(cursor_at + 1));
      // Like the BIOS: the cursor stays, the cells to its right are filled.
      for (int i = 0; i < regs.cx; ++i) {
        int cell = row * TextVideo::kColumns + column + i;
        if (cell >= TextVideo::kRows * TextVideo::kColumns) break;
        uint16_t offset = static_cast<uint16_t>(page * TextVideo::kPageBytes + 2 * cell);
        memory_.Write8(kColourTextSegment, offset, regs.al());
        memory_.Write8(kColourTextSegment, static_cast<uint16_t>(offset + 1),
                       static_cast<uint8_t>(regs.bx));
      }
      break;
    }
    case kGetMode:
      regs.set_al(memory_.Read8(bda::kSegment, bda::kVideoMode));
      regs.set_ah(static_cast<uint8_t>(memory_.Read16(bda::kSegment, bda::kColumns)));
      regs.bx = static_cast<uint16_t>((regs.bx & 0x00FF) | video_.ActivePage() << 8);
      break;
    case kAlternateSelect:
      if (static_cast<uint8_t>(regs.bx) == kEgaInformation && adapter_ != Adapter::kCga) {
        regs.bx = static_cast<uint16_t>(kColourMode << 8 | kMemory256K);
        regs.cx = kEnhancedColourSwitches;
      }
      break;
    default:
      break;
  }
}

}  // namespace pc
