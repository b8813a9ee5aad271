#include "pc/video_state.h"

#include "pc/machine.h"

namespace pc {

namespace {
constexpr uint32_t kFirstLinear = 0xA0000;
}

VideoState VideoState::Take(Machine& machine) {
  VideoState state;
  Memory& memory = machine.memory();
  state.memory_.resize(kVideoBytes);
  for (uint32_t i = 0; i < kVideoBytes; ++i) {
    uint32_t linear = kFirstLinear + i;
    state.memory_[i] =
        memory.Read8(static_cast<uint16_t>(linear >> 4), static_cast<uint16_t>(linear & 15));
  }
  for (uint16_t i = 0; i < kBiosBytes; ++i)
    state.bios_[i] = memory.Read8(bda::kSegment, static_cast<uint16_t>(kFirstBiosByte + i));
  state.graphics_ = machine.graphics_video().Save();
  state.cursor_visible_ = machine.video().CursorVisible();
  state.border_ = machine.video().Border();
  state.attribute_ = machine.console().CurrentAttribute();
  return state;
}

void VideoState::Restore(Machine& machine) const {
  Memory& memory = machine.memory();
  for (uint32_t i = 0; i < kVideoBytes; ++i) {
    uint32_t linear = kFirstLinear + i;
    memory.Write8(static_cast<uint16_t>(linear >> 4), static_cast<uint16_t>(linear & 15),
                  memory_[i]);
  }
  for (uint16_t i = 0; i < kBiosBytes; ++i)
    memory.Write8(bda::kSegment, static_cast<uint16_t>(kFirstBiosByte + i), bios_[i]);
  machine.graphics_video().Restore(graphics_);
  machine.video().SetCursorVisible(cursor_visible_);
  machine.video().SetBorder(border_);
  machine.console().SetAttribute(attribute_);
}

}  // namespace pc
