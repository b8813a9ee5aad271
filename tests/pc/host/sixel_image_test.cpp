// Sixel images: every pixel drawn in its PC colour, black too, bands of six
// rows, runs counted.
#include "pc/host/sixel_image.h"

#include <gtest/gtest.h>

namespace {

TEST(SixelImage, EveryPixelInItsColourBandByBand) {
  pc::host::Image picture(4, 7);
  picture.Set(0, 0, 0xFF5555);  // light red, colour 12
  std::string out = pc::host::SixelImage(picture, 4, 7);
  std::string palette;
  for (int colour = 0; colour < 16; ++colour) {
    uint32_t rgb = pc::host::PcColour(colour);
    palette += "#" + std::to_string(colour) + ";2";
    for (int shift : {16, 8, 0})
      palette += ";" + std::to_string((((rgb >> shift) & 0xFF) * 100 + 127) / 255);
  }
  EXPECT_EQ(out, "\x1bP0;1;0q\"1;1;4;7" + palette +
                     // The first band: black below the red pixel and in the
                     // other columns, then the red pixel.
                     "#0}~~~$#12@-"
                     // The second band has one row, all black: a run of four.
                     "#0!4@-\x1b\\");
}

TEST(SixelImage, ScaledPixelForPixel) {
  pc::host::Image picture(2, 1);
  picture.Set(1, 0, 0xFFFFFF);
  // Each pixel twice across, six times down: one band, two runs of two.
  EXPECT_TRUE(pc::host::SixelImage(picture, 4, 6).ends_with("#0~~$#15??~~-\x1b\\"));
}

}  // namespace
