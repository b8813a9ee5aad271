#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/graphics_video.h"

namespace pc {

class Machine;

// Everything the screen shows, text or picture, kept aside so that a page
// drawn over it (a help page, say) can leave it exactly as it was: video
// memory, the graphics adapter's planes and texts, the BIOS's mode, pages
// and cursors, the cursor's visibility, the border and the console colour.
class VideoState {
 public:
  static VideoState Take(Machine& machine);
  void Restore(Machine& machine) const;

 private:
  // A000:0000 up to the end of the B800h segment: the EGA window, the
  // Hercules and CGA graphics and both cards' text pages.
  static constexpr uint32_t kVideoBytes = 0x20000;
  // The BIOS data area from the video mode to the CRT controller port.
  static constexpr uint16_t kFirstBiosByte = 0x49;
  static constexpr uint16_t kBiosBytes = 0x66 - kFirstBiosByte;

  std::vector<uint8_t> memory_;
  std::array<uint8_t, kBiosBytes> bios_{};
  GraphicsVideo::Saved graphics_;
  bool cursor_visible_ = true;
  uint8_t border_ = 0;
  uint8_t attribute_ = 0;
};

}  // namespace pc
