// How the window lays out and draws the screen, without a window.
#include "pc/host/window_frame.h"

#include <gtest/gtest.h>

#include "pc/video_modes.h"
#include "support/test_machine.h"

namespace {

using pc::host::ComposeFrame;
using pc::host::FitPicture;
using pc::host::Frame;
using pc::host::FrameMoment;
using pc::host::Image;
using pc::host::PcColour;
using pc::host::PictureRect;
using pc::host::RenderScreen;
using pc::host::UndoScaling;

struct FitCase {
  int area_width, area_height, source_width;
  PictureRect expected;
};

TEST(FitPicture, WholeStepsOfTheSourceWidthInFourByThreeCentred) {
  const FitCase cases[] = {
      {640, 480, 640, {0, 0, 640, 480}},
      {1279, 959, 640, {319, 239, 640, 480}},  // one pixel short of the second step
      {1280, 960, 640, {0, 0, 1280, 960}},
      {2000, 960, 640, {360, 0, 1280, 960}},    // wide: the height decides
      {1280, 2000, 320, {0, 520, 1280, 960}},   // 320-pixel modes count as 640
      {1500, 1200, 720, {30, 60, 1440, 1080}},  // Hercules
      {400, 300, 640, {0, 0, 400, 300}},        // below one step: shrunk to fit
  };
  for (const FitCase& c : cases) {
    PictureRect rect = FitPicture(c.area_width, c.area_height, c.source_width);
    EXPECT_EQ(rect, c.expected) << c.area_width << " x " << c.area_height << " for "
                                << c.source_width;
  }
}

// Scaling up as the window does and back gives the source for every shape
// the programs use, including the ones whose rows do not scale evenly.
TEST(UndoScaling, RecoversEverySourcePixel) {
  struct Size {
    int width, height;
  };
  for (Size source :
       {Size{640, 200}, Size{640, 350}, Size{640, 400}, Size{320, 200}, Size{720, 348}}) {
    Image original(source.width, source.height);
    for (int y = 0; y < source.height; ++y)
      for (int x = 0; x < source.width; ++x)
        original.Set(x, y, static_cast<uint32_t>((x * 7 + y * 13) % 16));
    for (int factor : {1, 2, 3}) {
      PictureRect rect = FitPicture(factor * 720, factor * 540, source.width);
      Image scaled(rect.width, rect.height);
      for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
          scaled.Set(x, y,
                     original.Get(x * source.width / rect.width, y * source.height / rect.height));
      EXPECT_EQ(UndoScaling(scaled, source.width, source.height).rgb, original.rgb)
          << source.width << " x " << source.height << " at " << rect.width << " x " << rect.height;
    }
  }
}

class ComposeFrameTest : public ::testing::Test {
 protected:
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();

  Frame Compose(FrameMoment moment, PictureRect rect = {40, 30, 640, 480}) {
    Frame frame;
    frame.width = 720;
    frame.height = 540;
    ComposeFrame(machine_->Screen(), rect, moment, frame);
    return frame;
  }
  static uint32_t At(const Frame& frame, int x, int y) {
    return frame.argb[static_cast<size_t>(y) * frame.width + x] & 0xFFFFFF;
  }
  // The picture part of a frame, as an image.
  static Image Picture(const Frame& frame, PictureRect rect) {
    Image image(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
      for (int x = 0; x < rect.width; ++x) image.Set(x, y, At(frame, rect.x + x, rect.y + y));
    return image;
  }
};

TEST_F(ComposeFrameTest, TheBorderColourSurroundsThePicture) {
  machine_->console().Border(4);
  Frame frame = Compose({});
  EXPECT_EQ(At(frame, 0, 0), PcColour(4));
  EXPECT_EQ(At(frame, 719, 539), PcColour(4));
  EXPECT_EQ(At(frame, 39, 300), PcColour(4));
  EXPECT_EQ(At(frame, 40, 300), PcColour(0));  // the screen's black starts at the picture
}

TEST_F(ComposeFrameTest, BlinkingTextVanishesInItsOffPhaseAndTheCursorIsAnUnderline) {
  machine_->video().Put(2, 10, 'X', 0x8E);  // blinking yellow on black
  machine_->video().Put(2, 11, 'Y', 0x0E);
  machine_->video().SetCursor(5, 3);
  machine_->video().SetCursorVisible(true);
  PictureRect rect{0, 0, 640, 400};
  Image plain = RenderScreen(machine_->Screen());

  EXPECT_EQ(Picture(Compose({true, false}, rect), rect).rgb, plain.rgb);
  Image off = Picture(Compose({false, false}, rect), rect);
  Image blank_x = plain;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) blank_x.Set(80 + x, 32 + y, 0);
  EXPECT_EQ(off.rgb, blank_x.rgb);  // X gone, Y still there

  Image cursor = Picture(Compose({true, true}, rect), rect);
  for (int x = 24; x < 32; ++x) {
    EXPECT_EQ(cursor.Get(x, 5 * 16 + 15), PcColour(machine_->video().Attr(5, 3) & 15));
    EXPECT_EQ(cursor.Get(x, 5 * 16 + 13), plain.Get(x, 5 * 16 + 13));
  }
}

TEST_F(ComposeFrameTest, GraphicsPixelsKeepTheirColoursWhenScaled) {
  machine_->SetVideoCard(pc::VideoCard::kEga);
  ASSERT_TRUE(machine_->graphics().Screen(pc::video_mode::kEga640x350));
  machine_->graphics().Line(0, 0, 639, 349, 14);
  machine_->graphics().Circle(320, 175, 100, 12);
  PictureRect rect{40, 30, 640, 480};
  Image shown = UndoScaling(Picture(Compose({}), rect), 640, 350);
  EXPECT_EQ(shown.rgb, RenderScreen(machine_->Screen()).rgb);
}

}  // namespace
