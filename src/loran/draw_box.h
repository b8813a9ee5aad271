#pragma once
#include <cstdint>
#include <optional>

#include "pc/machine.h"

namespace loran {

// Frames, and optionally clears, a rectangle of the text screen by writing
// straight into video memory, so the box shows at once.
class ScreenWindow {
 public:
  static constexpr int kSingleLine = 1;
  static constexpr int kDoubleLine = 2;
  static constexpr int kDoubleHorizontal = 3;
  static constexpr int kDoubleVertical = 4;

  explicit ScreenWindow(pc::Machine& machine) : machine_(machine) {}

  // Rows and columns from 1, in either order. A fill attribute of 0 leaves
  // the inside as it is. The cursor of the page is left where it was.
  void DrawBox(int fill_attribute, int style, int frame_attribute, int page, int top, int left,
               int bottom, int right);

  // Cells through the BIOS instead of video memory. This program never
  // needs it; the entry points belong to the routine.
  void SetBiosWritePath() { bios_writes_ = true; }
  void ClearBiosWritePath() { bios_writes_ = false; }

 private:
  struct Frame {
    uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
  };
  static Frame FrameOf(int style);

  void DetectAdapter();
  void PutCell(int page, int row, int column, uint8_t ch, uint8_t attr);
  void WaitForRetrace(uint16_t status_port, bool want_set);

  pc::Machine& machine_;
  // Found on first use and kept: B800h or B000h, and whether writes must
  // wait for the retrace (a colour adapter older than the EGA snows).
  std::optional<uint16_t> segment_;
  bool wait_for_retrace_ = false;
  bool bios_writes_ = false;
};

}  // namespace loran
