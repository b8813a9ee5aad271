#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// The first megabyte of the PC's address space, addressed as segment:offset.
class Memory {
 public:
  static constexpr uint32_t kSize = 0x100000;
  // A000h to BFFFh: graphics and text video memory.
  static constexpr uint32_t kVideoStart = 0xA0000;
  static constexpr uint32_t kVideoEnd = 0xC0000;

  Memory() : bytes_(kSize, 0) {}

  static uint32_t Linear(uint16_t segment, uint16_t offset) {
    return ((static_cast<uint32_t>(segment) << 4) + offset) & (kSize - 1);
  }

  uint8_t Read8(uint16_t segment, uint16_t offset) const { return bytes_[Linear(segment, offset)]; }
  void Write8(uint16_t segment, uint16_t offset, uint8_t value) {
    uint32_t at = Linear(segment, offset);
    bytes_[at] = value;
    if (at >= kVideoStart && at < kVideoEnd) ++video_writes_;
  }
  // Writes into video memory so far: a screen that has none since it was
  // last shown has not changed.
  uint64_t VideoWrites() const { return video_writes_; }
  uint16_t Read16(uint16_t segment, uint16_t offset) const {
    return static_cast<uint16_t>(Read8(segment, offset) |
                                 Read8(segment, static_cast<uint16_t>(offset + 1)) << 8);
  }
  void Write16(uint16_t segment, uint16_t offset, uint16_t value) {
    Write8(segment, offset, static_cast<uint8_t>(value));
    Write8(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
  }
  uint32_t Read32(uint16_t segment, uint16_t offset) const {
    return Read16(segment, offset) |
           static_cast<uint32_t>(Read16(segment, static_cast<uint16_t>(offset + 2))) << 16;
  }
  void Write32(uint16_t segment, uint16_t offset, uint32_t value) {
    Write16(segment, offset, static_cast<uint16_t>(value));
    Write16(segment, static_cast<uint16_t>(offset + 2), static_cast<uint16_t>(value >> 16));
  }

 private:
  std::vector<uint8_t> bytes_;
  uint64_t video_writes_ = 0;
};

// The BIOS data area at 0040:0000 and the fields of it that programs read.
namespace bda {
constexpr uint16_t kSegment = 0x0040;
constexpr uint16_t kComBase = 0x00;     // four words: COM1..COM4 base ports
constexpr uint16_t kLptBase = 0x08;     // three words: LPT1..LPT3
constexpr uint16_t kEquipment = 0x10;   // equipment word
constexpr uint16_t kVideoMode = 0x49;   // byte
constexpr uint16_t kColumns = 0x4A;     // word: text columns per row
constexpr uint16_t kPageSize = 0x4C;    // word: bytes per video page
constexpr uint16_t kCursorPos = 0x50;   // eight words: column, row per page
constexpr uint16_t kActivePage = 0x62;  // byte
constexpr uint16_t kCrtcPort = 0x63;    // word: 3D4h colour, 3B4h mono
constexpr uint16_t kTickCount = 0x6C;   // dword: timer ticks since midnight
}  // namespace bda

// The CRT controller's index port, as the BIOS data area names the card.
constexpr uint16_t kColourCrtcPort = 0x3D4;
constexpr uint16_t kMonoCrtcPort = 0x3B4;

// Segments of video memory.
constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;

}  // namespace pc
