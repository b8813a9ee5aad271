#pragma once
#include <cstdint>
#include <functional>

#include "pc/memory.h"

namespace pc {

// Text video memory: 80 x 25 cells of character and attribute per page,
// pages 4096 bytes apart, at B800h on a colour card and B000h on a
// monochrome one. Rows and columns from 0 here.
class TextVideo {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr uint16_t kPageBytes = 4096;
  static constexpr int kPages = 4;

  // Attribute bits.
  static constexpr uint8_t kBlinkBit = 0x80;

  explicit TextVideo(Memory& memory);

  uint8_t Char(int row, int column) const;
  uint8_t Attr(int row, int column) const;
  void Put(int row, int column, uint8_t ch, uint8_t attr);

  // Moves the text to a card's segment (B800h or B000h) and tells the BIOS
  // data area which CRT controller the card has.
  void SetSegment(uint16_t segment);
  uint16_t Segment() const { return segment_; }
  // Told of every cell written through Put, as it is written, so that a text
  // shown only for a moment (a progress word) can be looked at afterwards.
  using WriteWatcher = std::function<void(int row, int column, uint8_t ch, uint8_t attr)>;
  void WatchWrites(WriteWatcher watcher) { watcher_ = std::move(watcher); }

  int ActivePage() const;
  int CursorRow() const;
  int CursorColumn() const;
  void SetCursor(int row, int column);
  bool CursorVisible() const { return cursor_visible_; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }

  uint8_t Border() const { return border_; }
  void SetBorder(uint8_t colour) { border_ = colour; }

  static uint8_t Attribute(int foreground, int background) {
    return static_cast<uint8_t>(((foreground & 16) ? kBlinkBit : 0) | ((background & 7) << 4) |
                                (foreground & 15));
  }

 private:
  uint16_t Offset(int row, int column) const;

  Memory& memory_;
  uint16_t segment_ = kColourTextSegment;
  WriteWatcher watcher_;
  bool cursor_visible_ = true;
  uint8_t border_ = 0;
};

}  // namespace pc
