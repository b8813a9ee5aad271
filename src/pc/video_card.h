#pragma once

namespace pc {

// The display adapter the stand-in has. A monochrome card answers at the
// monochrome CRT controller (3B4h) and keeps its text at B000h.
enum class VideoCard {
  kCga,       // 640 x 200 graphics
  kEga,       // 640 x 350, 16 colours
  kVga,       // as the EGA, with the VGA's modes
  kHercules,  // 720 x 348 monochrome graphics
  kMda,       // monochrome text only
};

inline bool IsMonochrome(VideoCard card) {
  return card == VideoCard::kHercules || card == VideoCard::kMda;
}

}  // namespace pc
