// Each mode's pixels in its own memory layout, read back the way a program
// reads video memory: conventional memory for the CGA and Hercules modes,
// the graphics controller's read map and the A000h window for the planes.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "support/test_machine.h"

namespace {

struct LayoutCase {
  pc::VideoCard card;
  int mode;
  int x, y, colour;
  uint16_t segment;
  uint16_t offset;
  uint8_t mask;   // the pixel's bits in that byte
  int read_back;  // those bits as set, or for the planes the colour put together
};

class GraphicsVideoTest : public ::testing::TestWithParam<LayoutCase> {};

// The byte as a program sees it; for the planar modes, the bits of every
// plane put together as colour bits.
int ReadBack(pc::Machine& m, const LayoutCase& c) {
  if (c.segment != pc::kEgaSegment) return m.memory().Read8(c.segment, c.offset) & c.mask;
  int colour = 0;
  for (int plane = 0; plane < pc::GraphicsVideo::kPlanes; ++plane) {
    m.Out(pc::GraphicsVideo::kControllerIndexPort, pc::GraphicsVideo::kReadMapSelect);
    m.Out(pc::GraphicsVideo::kControllerDataPort, static_cast<uint8_t>(plane));
    if (m.memory().Read8(c.segment, c.offset) & c.mask) colour |= 1 << plane;
  }
  return colour;
}

TEST_P(GraphicsVideoTest, APointLandsInItsByteAndBitAndReadsBack) {
  const LayoutCase& c = GetParam();
  auto m = testing_support::MakeMachine();
  m->SetVideoCard(c.card);
  ASSERT_TRUE(m->graphics_video().SetMode(c.mode));
  m->graphics_video().SetPixel(c.x, c.y, c.colour);
  EXPECT_EQ(ReadBack(*m, c), c.read_back);
  EXPECT_EQ(m->graphics_video().Pixel(c.x, c.y), m->graphics_video().ShownColour(c.colour));
  // Its neighbours stay dark.
  EXPECT_EQ(m->graphics_video().Pixel(c.x + 1, c.y), 0);
  EXPECT_EQ(m->graphics_video().Pixel(c.x, c.y + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GraphicsVideoTest,
    ::testing::Values(
        // 640 x 200: even rows from 0, odd rows from 2000h, leftmost pixel in bit 7.
        LayoutCase{pc::VideoCard::kCga, pc::video_mode::kCga640, 0, 0, 1, pc::kCgaSegment, 0, 0x80,
                   0x80},
        LayoutCase{pc::VideoCard::kCga, pc::video_mode::kCga640, 9, 3, 1, pc::kCgaSegment,
                   0x2000 + 80 + 1, 0x40, 0x40},
        // 320 x 200 in four colours: two bits a pixel.
        LayoutCase{pc::VideoCard::kCga, pc::video_mode::kCga320, 5, 2, 2, pc::kCgaSegment, 80 + 1,
                   0x30, 0x20},
        // Hercules: row r in bank r mod 4, 90 bytes a row.
        LayoutCase{pc::VideoCard::kHercules, pc::kHerculesGraphics, 719, 347, 1,
                   pc::kHerculesSegment, 3 * 0x2000 + 86 * 90 + 89, 0x01, 0x01},
        LayoutCase{pc::VideoCard::kHercules, pc::kHerculesGraphics, 16, 6, 1, pc::kHerculesSegment,
                   2 * 0x2000 + 90 + 2, 0x80, 0x80},
        // Planes: 80 bytes a row, colour bit p in plane p.
        LayoutCase{pc::VideoCard::kEga, pc::video_mode::kEga640x350, 639, 349, 13, pc::kEgaSegment,
                   349 * 80 + 79, 0x01, 13},
        LayoutCase{pc::VideoCard::kEga, pc::video_mode::kEga320, 10, 1, 6, pc::kEgaSegment, 40 + 1,
                   0x20, 6},
        LayoutCase{pc::VideoCard::kVga, pc::video_mode::kVga640x480, 3, 479, 15, pc::kEgaSegment,
                   479 * 80, 0x10, 15}));

TEST(GraphicsVideo, ColoursBeyondTheModeAreShownAsTheModeCan) {
  struct Case {
    pc::VideoCard card;
    int mode;
    int colour, shown;
  } cases[] = {
      {pc::VideoCard::kCga, pc::video_mode::kCga640, 14, 1},
      {pc::VideoCard::kCga, pc::video_mode::kCga640, 0, 0},
      {pc::VideoCard::kHercules, pc::kHerculesGraphics, 7, 1},
      {pc::VideoCard::kCga, pc::video_mode::kCga320, 4, 1},
      {pc::VideoCard::kCga, pc::video_mode::kCga320, 12, 3},
      {pc::VideoCard::kCga, pc::video_mode::kCga320, 3, 3},
      {pc::VideoCard::kEga, pc::video_mode::kEga640x350, 14, 14},
      {pc::VideoCard::kEga, pc::video_mode::kEga640x350, 12 + 16, 12},  // blink is not a colour
  };
  for (const Case& c : cases) {
    auto m = testing_support::MakeMachine();
    m->SetVideoCard(c.card);
    ASSERT_TRUE(m->graphics_video().SetMode(c.mode));
    EXPECT_EQ(m->graphics_video().ShownColour(c.colour), c.shown) << c.mode << " " << c.colour;
  }
}

TEST(GraphicsVideo, ACardHasOnlyItsOwnModes) {
  auto m = testing_support::MakeMachine();
  m->SetVideoCard(pc::VideoCard::kCga);
  EXPECT_FALSE(m->graphics_video().SetMode(pc::video_mode::kEga640x350));
  m->SetVideoCard(pc::VideoCard::kMda);
  EXPECT_FALSE(m->graphics_video().SetMode(pc::video_mode::kCga640));
  EXPECT_FALSE(m->graphics_video().Active());
  m->SetVideoCard(pc::VideoCard::kEga);
  EXPECT_FALSE(m->graphics_video().SetMode(pc::video_mode::kVga640x480));
  EXPECT_FALSE(m->graphics_video().SetMode(pc::kHerculesGraphics));
}

TEST(GraphicsVideo, TheBiosAndTheStatusPortsTellTheCard) {
  auto m = testing_support::MakeMachine();
  auto crtc = [&] { return m->memory().Read16(pc::bda::kSegment, pc::bda::kCrtcPort); };
  auto bit7_changes = [&] {
    uint8_t first = m->In(pc::CrtStatus::kMonoStatusPort) & pc::CrtStatus::kHerculesRetraceBit;
    for (int i = 0; i < 32768; ++i)
      if ((m->In(pc::CrtStatus::kMonoStatusPort) & pc::CrtStatus::kHerculesRetraceBit) != first)
        return true;
    return false;
  };
  m->SetVideoCard(pc::VideoCard::kHercules);
  EXPECT_EQ(crtc() & 0xFF, 0xB4);
  EXPECT_TRUE(bit7_changes());
  m->SetVideoCard(pc::VideoCard::kMda);
  EXPECT_EQ(crtc() & 0xFF, 0xB4);
  EXPECT_FALSE(bit7_changes());
  m->SetVideoCard(pc::VideoCard::kEga);
  EXPECT_EQ(crtc(), 0x3D4);

  // Video service 0Fh answers the mode in force.
  auto mode = [&] {
    pc::Registers r;
    r.ax = 0x0F00;
    m->interrupts().Call(pc::VideoBios::kInterrupt, r);
    return r.al();
  };
  EXPECT_EQ(mode(), pc::video_mode::kText80);
  m->graphics().Screen(pc::video_mode::kEga640x350);
  EXPECT_EQ(mode(), pc::video_mode::kEga640x350);
  m->graphics().TextScreen();
  EXPECT_EQ(mode(), pc::video_mode::kText80);
}

TEST(GraphicsVideo, LeavingGraphicsGivesBackTheTextScreenAsItWas) {
  auto m = testing_support::MakeMachine();
  m->SetVideoCard(pc::VideoCard::kCga);
  m->console().Locate(1, 1);
  m->console().Color(14, 1);
  m->console().Print("KEEP ME");
  std::vector<std::string> before = testing_support::Rows(*m);
  ASSERT_TRUE(m->graphics().Screen(pc::video_mode::kCga640));
  // The picture overwrites the text page in the CGA's memory.
  m->graphics().Line(0, 0, 639, 199, 1);
  m->console().Locate(1, 1);
  m->console().Print("OVER THE PICTURE");
  EXPECT_EQ(testing_support::Row(*m, 1), "OVER THE PICTURE");
  m->graphics().TextScreen();
  EXPECT_EQ(testing_support::Rows(*m), before);
  EXPECT_EQ(m->video().Attr(0, 0), pc::TextVideo::Attribute(14, 1));
}

TEST(GraphicsVideo, TextOverThePictureUsesTheModesFont) {
  struct Case {
    pc::VideoCard card;
    int mode;
    int cell_width, cell_height;
  } cases[] = {
      {pc::VideoCard::kCga, pc::video_mode::kCga640, 8, 8},
      {pc::VideoCard::kEga, pc::video_mode::kEga640x350, 8, 14},
      {pc::VideoCard::kHercules, pc::kHerculesGraphics, 9, 14},
  };
  for (const Case& c : cases) {
    auto m = testing_support::MakeMachine();
    m->SetVideoCard(c.card);
    ASSERT_TRUE(m->graphics().Screen(c.mode));
    m->console().Color(7, 0);
    m->console().Locate(3, 11);
    m->console().Print(std::string(1, static_cast<char>(219)));  // a full block
    const pc::GraphicsVideo& g = m->graphics_video();
    int x0 = 10 * c.cell_width, y0 = 2 * c.cell_height;
    EXPECT_NE(g.Pixel(x0, y0 + c.cell_height / 2), 0) << c.mode;
    EXPECT_NE(g.Pixel(x0 + 7, y0 + c.cell_height / 2), 0) << c.mode;
    EXPECT_EQ(g.Pixel(x0 - 1, y0 + c.cell_height / 2), 0) << c.mode;
    EXPECT_EQ(g.Pixel(x0 + c.cell_width, y0 + c.cell_height / 2), 0) << c.mode;
    EXPECT_EQ(g.Text(2, 10).ch, 219);
  }
}

}  // namespace
