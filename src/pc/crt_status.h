#pragma once
#include <cstdint>

#include "pc/io_bus.h"
#include "pc/video_card.h"

namespace pc {

// The display status ports (CRT controller base + 6): 3DAh on a colour
// adapter, 3BAh on a monochrome one. Programs poll them to write video
// memory only during a retrace. There is no beam here, so the retrace bit
// simply changes on every read: a wait for it always ends after a read or
// two. A Hercules card's vertical retrace (bit 7 of 3BAh) changes as well;
// on a text-only monochrome card that bit never moves, which is how
// programs tell the two apart.
class CrtStatus {
 public:
  static constexpr uint16_t kColourStatusPort = 0x3DA;
  static constexpr uint16_t kMonoStatusPort = 0x3BA;
  // Set while the beam is off the visible line (horizontal or vertical).
  static constexpr uint8_t kRetraceBit = 0x01;
  static constexpr uint8_t kVerticalRetraceBit = 0x08;
  static constexpr uint8_t kHerculesRetraceBit = 0x80;

  explicit CrtStatus(IoBus& bus);

  void SetCard(VideoCard card) { card_ = card; }
  // How often a program has read a status port.
  int64_t Reads() const { return reads_; }

 private:
  uint8_t ReadColour();
  uint8_t ReadMono();

  VideoCard card_ = VideoCard::kVga;
  int64_t reads_ = 0;
};

}  // namespace pc
