#include "pc/text_video.h"

namespace pc {

TextVideo::TextVideo(Memory& memory) : memory_(memory) {
  memory_.Write8(bda::kSegment, bda::kVideoMode, 3);  // 80 x 25 colour text
  memory_.Write16(bda::kSegment, bda::kColumns, kColumns);
  memory_.Write16(bda::kSegment, bda::kPageSize, kPageBytes);
  memory_.Write16(bda::kSegment, bda::kCrtcPort, kColourCrtcPort);
  for (int page = 0; page < kPages; ++page)
    for (int i = 0; i < kRows * kColumns; ++i) {
      uint16_t offset = static_cast<uint16_t>(page * kPageBytes + 2 * i);
      memory_.Write8(segment_, offset, ' ');
      memory_.Write8(segment_, static_cast<uint16_t>(offset + 1), 0x07);
    }
}

uint16_t TextVideo::Offset(int row, int column) const {
  return static_cast<uint16_t>(ActivePage() * kPageBytes + 2 * (row * kColumns + column));
}

uint8_t TextVideo::Char(int row, int column) const {
  return memory_.Read8(segment_, Offset(row, column));
}

uint8_t TextVideo::Attr(int row, int column) const {
  return memory_.Read8(segment_, static_cast<uint16_t>(Offset(row, column) + 1));
}

void TextVideo::Put(int row, int column, uint8_t ch, uint8_t attr) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  uint16_t offset = Offset(row, column);
  memory_.Write8(segment_, offset, ch);
  memory_.Write8(segment_, static_cast<uint16_t>(offset + 1), attr);
  if (watcher_) watcher_(row, column, ch, attr);
}

void TextVideo::SetSegment(uint16_t segment) {
  if (segment == segment_) return;
  for (uint16_t i = 0; i < kPages * kPageBytes; ++i)
    memory_.Write8(segment, i, memory_.Read8(segment_, i));
  segment_ = segment;
  memory_.Write16(bda::kSegment, bda::kCrtcPort,
                  segment == kMonoTextSegment ? kMonoCrtcPort : kColourCrtcPort);
}

int TextVideo::ActivePage() const {
  return memory_.Read8(bda::kSegment, bda::kActivePage) % kPages;
}

int TextVideo::CursorRow() const {
  return memory_.Read8(bda::kSegment,
                       static_cast<uint16_t>(bda::kCursorPos + 2 * ActivePage() + 1));
}

int TextVideo::CursorColumn() const {
  return memory_.Read8(bda::kSegment, static_cast<uint16_t>(bda::kCursorPos + 2 * ActivePage()));
}

void TextVideo::SetCursor(int row, int column) {
  uint16_t at = static_cast<uint16_t>(bda::kCursorPos + 2 * ActivePage());
  memory_.Write8(bda::kSegment, at, static_cast<uint8_t>(column));
  memory_.Write8(bda::kSegment, static_cast<uint16_t>(at + 1), static_cast<uint8_t>(row));
}

}  // namespace pc
