#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/io_bus.h"
#include "pc/memory.h"
#include "pc/video_card.h"
#include "pc/video_modes.h"

namespace pc {

struct Font;

// Graphics video memory of the stand-in's adapter, in each mode's own
// layout: the CGA modes and Hercules graphics live in conventional memory at
// B800h and B000h, the EGA and VGA modes in four planes behind the window at
// A000h, which shows the plane the graphics controller's read map selects.
// Texts printed over the picture are drawn with the BIOS font of the mode and
// also kept as cells, for text dumps and for displays that cannot show pixels.
class GraphicsVideo {
 public:
  static constexpr uint16_t kControllerIndexPort = 0x3CE;
  static constexpr uint16_t kControllerDataPort = 0x3CF;
  static constexpr uint8_t kReadMapSelect = 4;
  static constexpr int kPlanes = 4;
  static constexpr int kPlaneBytes = 0x10000;
  static constexpr int kTextRows = 25;
  static constexpr int kTextColumns = 80;

  struct TextCell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool written = false;
  };

  GraphicsVideo(Memory& memory, IoBus& bus);

  void SetCard(VideoCard card) { card_ = card; }
  VideoCard Card() const { return card_; }
  // Whether the card has the mode (a BIOS mode, or kHerculesGraphics).
  bool HasMode(int mode) const;

  // Enters a graphics mode with cleared memory; the text pages are kept
  // aside until graphics ends. False when the card has no such mode.
  bool SetMode(int mode);
  // Back to 80 x 25 text, with the text pages as they were.
  void LeaveGraphics();
  bool Active() const { return layout_ != nullptr; }
  // Only while Active().
  const ModeLayout& Layout() const { return *layout_; }
  int Width() const { return layout_ ? layout_->width : 0; }
  int Height() const { return layout_ ? layout_->height : 0; }

  // The colour a mode shows for a colour number (see docs/graphics.md).
  int ShownColour(int colour) const;
  // Pixels outside the screen are ignored (set) or 0 (read).
  void SetPixel(int x, int y, int colour);
  int Pixel(int x, int y) const;
  void Clear(int colour);

  // A character cell of the 80 x 25 text grid over the picture.
  void PutChar(int row, int column, uint8_t ch, uint8_t attr);
  const TextCell& Text(int row, int column) const;

  // Grows with every change, so that a display can tell the screen changed.
  uint64_t Changes() const { return changes_; }

  // What the adapter holds beyond conventional memory: the mode, the planes,
  // the texts over the picture and the text pages kept aside.
  struct Saved {
    const ModeLayout* layout = nullptr;
    std::array<std::vector<uint8_t>, kPlanes> planes;
    uint8_t controller_index = 0;
    uint8_t read_map = 0;
    std::vector<uint8_t> saved_text;
    uint8_t saved_mode = video_mode::kText80;
    std::array<TextCell, kTextRows * kTextColumns> text{};
  };
  Saved Save() const;
  // Puts it back; a display sees it as a change.
  void Restore(const Saved& saved);

 private:
  uint32_t ByteAddress(int x, int y) const;
  void WriteBit(uint32_t linear, int bit, bool on);
  void SelectReadMap(uint8_t plane);
  void SaveText();
  void RestoreText();
  const Font& TextFont() const;

  Memory& memory_;
  VideoCard card_ = VideoCard::kVga;
  const ModeLayout* layout_ = nullptr;
  std::array<std::vector<uint8_t>, kPlanes> planes_;
  uint8_t controller_index_ = 0;
  uint8_t read_map_ = 0;
  std::vector<uint8_t> saved_text_;
  uint8_t saved_mode_ = video_mode::kText80;
  std::array<TextCell, kTextRows * kTextColumns> text_{};
  uint64_t changes_ = 0;
};

}  // namespace pc
