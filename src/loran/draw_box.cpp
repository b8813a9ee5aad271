#include "loran/draw_box.h"

#include <utility>

#include "pc/crt_status.h"
#include "pc/video_bios.h"

namespace loran {

namespace {

constexpr uint16_t kMonoAdapterBits = 0x30;  // equipment word bits 4 and 5
constexpr uint16_t kStatusPortOffset = 6;    // from the CRT controller base
constexpr uint8_t kBlankCell = ' ';
// A status port that never changes must not hang the box.
constexpr int kMostStatusReads = 65536;

pc::Registers VideoCall(pc::Machine& machine, uint8_t function, uint16_t bx, uint16_t dx = 0) {
  pc::Registers regs;
  regs.set_ah(function);
  regs.bx = bx;
  regs.dx = dx;
  machine.interrupts().Call(pc::VideoBios::kInterrupt, regs);
  return regs;
}

}  // namespace

ScreenWindow::Frame ScreenWindow::FrameOf(int style) {
  switch (style) {
    case kSingleLine:
      return {218, 191, 192, 217, 196, 179};
    case kDoubleLine:
      return {201, 187, 200, 188, 205, 186};
    case kDoubleHorizontal:
      return {213, 184, 212, 190, 205, 179};
    case kDoubleVertical:
      return {214, 183, 211, 189, 196, 186};
    default: {
      uint8_t c = static_cast<uint8_t>(style & 0xFF);
      return {c, c, c, c, c, c};
    }
  }
}

void ScreenWindow::DetectAdapter() {
  if (segment_) return;
  pc::Memory& memory = machine_.memory();
  bool mono = (memory.Read16(pc::bda::kSegment, pc::bda::kEquipment) & kMonoAdapterBits) ==
              kMonoAdapterBits;
  segment_ = mono ? pc::kMonoTextSegment : pc::kColourTextSegment;
  wait_for_retrace_ = false;
  if (!mono) {
    // An EGA or VGA answers the information call by changing BL.
    pc::Registers regs =
        VideoCall(machine_, pc::VideoBios::kAlternateSelect, pc::VideoBios::kEgaInformation);
    wait_for_retrace_ = static_cast<uint8_t>(regs.bx) == pc::VideoBios::kEgaInformation;
  }
}

void ScreenWindow::WaitForRetrace(uint16_t status_port, bool want_set) {
  for (int i = 0; i < kMostStatusReads; ++i) {
    bool set = (machine_.In(status_port) & pc::CrtStatus::kRetraceBit) != 0;
    if (set == want_set) return;
  }
}

void ScreenWindow::PutCell(int page, int row, int column, uint8_t ch, uint8_t attr) {
  pc::Memory& memory = machine_.memory();
  if (bios_writes_) {
    uint16_t page_bits = static_cast<uint16_t>(page << 8);
    VideoCall(machine_, pc::VideoBios::kSetCursor, page_bits,
              static_cast<uint16_t>(row << 8 | (column & 0xFF)));
    pc::Registers regs;
    regs.set_ah(pc::VideoBios::kWriteCharAttr);
    regs.set_al(ch);
    regs.bx = static_cast<uint16_t>(page_bits | attr);
    regs.cx = 1;
    machine_.interrupts().Call(pc::VideoBios::kInterrupt, regs);
    return;
  }
  int columns = memory.Read16(pc::bda::kSegment, pc::bda::kColumns);
  uint16_t offset =
      static_cast<uint16_t>(2 * (row * columns + column) + pc::TextVideo::kPageBytes * page);
  uint16_t word = static_cast<uint16_t>(attr << 8 | ch);
  if (wait_for_retrace_) {
    uint16_t status_port = static_cast<uint16_t>(
        memory.Read16(pc::bda::kSegment, pc::bda::kCrtcPort) + kStatusPortOffset);
    // Let a retrace in progress pass, then write at the start of the next
    // one (interrupts would be off for these few reads on the real machine).
    WaitForRetrace(status_port, false);
    WaitForRetrace(status_port, true);
  }
  memory.Write16(*segment_, offset, word);
}

void ScreenWindow::DrawBox(int fill_attribute, int style, int frame_attribute, int page, int top,
                           int left, int bottom, int right) {
  DetectAdapter();
  uint16_t page_bits = static_cast<uint16_t>((page & 0xFF) << 8);
  uint16_t cursor = VideoCall(machine_, pc::VideoBios::kGetCursor, page_bits).dx;

  if (top >= bottom) std::swap(top, bottom);
  if (left >= right) std::swap(left, right);
  // From here rows and columns count from 0.
  int first_row = top - 1, last_row = bottom - 1;
  int first_column = left - 1, last_column = right - 1;
  bool wide = last_column != first_column;
  int inner = wide ? last_column - first_column - 1 : 0;
  Frame frame = FrameOf(style);
  uint8_t frame_attr = static_cast<uint8_t>(frame_attribute);
  uint8_t fill_attr = static_cast<uint8_t>(fill_attribute);

  auto line = [&](int row, uint8_t first, uint8_t middle, uint8_t last) {
    PutCell(page, row, first_column, first, frame_attr);
    if (!wide) return;
    for (int i = 1; i <= inner; ++i) PutCell(page, row, first_column + i, middle, frame_attr);
    PutCell(page, row, last_column, last, frame_attr);
  };

  line(first_row, frame.top_left, frame.horizontal, frame.top_right);
  if (first_row != last_row) {
    for (int row = first_row + 1; row < last_row; ++row) {
      PutCell(page, row, first_column, frame.vertical, frame_attr);
      if (!wide) continue;
      if (fill_attribute != 0)
        for (int i = 1; i <= inner; ++i)
          PutCell(page, row, first_column + i, kBlankCell, fill_attr);
      PutCell(page, row, last_column, frame.vertical, frame_attr);
    }
    line(last_row, frame.bottom_left, frame.horizontal, frame.bottom_right);
  }

  VideoCall(machine_, pc::VideoBios::kSetCursor, page_bits, cursor);
}

}  // namespace loran
