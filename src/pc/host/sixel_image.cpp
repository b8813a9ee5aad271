#include "pc/host/sixel_image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pc::host {

namespace {

constexpr int kBand = 6;
constexpr int kColours = 16;
constexpr char kSixelZero = '?';  // the sixel of no pixels; bits add to it
// A run this long or longer is written as a count.
constexpr int kShortestRun = 4;
constexpr int kPercent = 100;
constexpr int kChannelMax = 255;

// The colour index of each pixel of the scaled picture.
std::vector<uint8_t> ScaledIndices(const Image& picture, int width, int height) {
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
  uint32_t last_rgb = 0;
  uint8_t last_index = NearestPcColour(0);
  for (int y = 0; y < height; ++y) {
    int source_y = static_cast<int>(int64_t{y} * picture.height / height);
    for (int x = 0; x < width; ++x) {
      uint32_t rgb = picture.Get(static_cast<int>(int64_t{x} * picture.width / width), source_y);
      if (rgb != last_rgb) {
        last_rgb = rgb;
        last_index = NearestPcColour(rgb);
      }
      indices[static_cast<size_t>(y) * width + x] = last_index;
    }
  }
  return indices;
}

void PutRun(std::string& out, char sixel, int count) {
  if (count >= kShortestRun) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<size_t>(count), sixel);
  }
}

}  // namespace

std::string SixelImage(const Image& picture, int width, int height) {
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return "";
  std::vector<uint8_t> indices = ScaledIndices(picture, width, height);
  // Pixel aspect 1:1, the ground left as it is, the size given.
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(width) + ";" + std::to_string(height);
  for (int colour = 0; colour < kColours; ++colour) {
    uint32_t rgb = PcColour(colour);
    out += "#" + std::to_string(colour) + ";2";
    for (int shift : {16, 8, 0})
      out += ";" +
             std::to_string((static_cast<int>((rgb >> shift) & 0xFF) * kPercent + kChannelMax / 2) /
                            kChannelMax);
  }
  std::vector<char> row(static_cast<size_t>(width));
  for (int top = 0; top < height; top += kBand) {
    int rows = std::min(kBand, height - top);
    std::array<bool, kColours> present{};
    for (int y = top; y < top + rows; ++y)
      for (int x = 0; x < width; ++x) present[indices[static_cast<size_t>(y) * width + x]] = true;
    bool first = true;
    for (int colour = 0; colour < kColours; ++colour) {
      if (!present[static_cast<size_t>(colour)]) continue;
      for (int x = 0; x < width; ++x) {
        int bits = 0;
        for (int r = 0; r < rows; ++r)
          if (indices[static_cast<size_t>(top + r) * width + x] == colour) bits |= 1 << r;
        row[static_cast<size_t>(x)] = static_cast<char>(kSixelZero + bits);
      }
      // What is left of the band in this colour is nothing: not written.
      int end = width;
      while (end > 0 && row[static_cast<size_t>(end - 1)] == kSixelZero) --end;
      if (!first) out += '$';
      first = false;
      out += "#" + std::to_string(colour);
      for (int x = 0; x < end;) {
        int run = 1;
        while (x + run < end && row[static_cast<size_t>(x + run)] == row[static_cast<size_t>(x)])
          ++run;
        PutRun(out, row[static_cast<size_t>(x)], run);
        x += run;
      }
    }
    out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace pc::host
