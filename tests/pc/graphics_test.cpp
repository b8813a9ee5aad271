// The drawing calls: logical windows, line patterns, circles in the mode's
// aspect and the pen strokes.
#include <gtest/gtest.h>

#include "pc/machine.h"
#include "support/test_machine.h"

namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_->SetVideoCard(pc::VideoCard::kEga);
    ASSERT_TRUE(g().Screen(pc::video_mode::kEga640x350));
  }
  pc::Graphics& g() { return m_->graphics(); }
  int Px(int x, int y) { return m_->graphics_video().Pixel(x, y); }
  // The lit pixels of one screen row between two columns, as '#' and '.'.
  std::string RowPixels(int y, int from, int to) {
    std::string s;
    for (int x = from; x <= to; ++x) s += Px(x, y) ? '#' : '.';
    return s;
  }
  int LitPixels() {
    int n = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) n += Px(x, y) != 0;
    return n;
  }
  std::unique_ptr<pc::Machine> m_ = testing_support::MakeMachine();
};

TEST_F(GraphicsTest, AWindowPutsItsCornersOnTheViewportsCornersWithYUpwards) {
  g().Window(0, 0, 100, 100);
  EXPECT_EQ(g().PhysicalX(0), 0);
  EXPECT_EQ(g().PhysicalX(100), 639);
  EXPECT_EQ(g().PhysicalY(0), 349);
  EXPECT_EQ(g().PhysicalY(100), 0);
  EXPECT_EQ(g().PhysicalY(50), 174);  // 349 - 174.5 rounded up
  // A window of no width (a chart of one point) does not divide by zero.
  g().Window(3, 7, 3, 7);
  EXPECT_EQ(g().PhysicalX(3), 319);
  EXPECT_EQ(g().PhysicalY(7), 174);
}

TEST_F(GraphicsTest, ALinePatternStartsAtBit15AndRepeats) {
  g().Line(0, 10, 31, 10, 15, 0x8001);
  EXPECT_EQ(RowPixels(10, 0, 31), "#..............##..............#");
  g().Line(0, 20, 17, 20, 15, 0x0001);  // the grid's dotted line: one pixel in sixteen
  EXPECT_EQ(RowPixels(20, 0, 17), "...............#..");
  g().Line(5, 30, 9, 30, 15);
  EXPECT_EQ(RowPixels(30, 4, 10), ".#####.");
}

TEST_F(GraphicsTest, ACircleRadiusCountsInXUnitsAndItsHeightFollowsTheAspect) {
  g().Window(0, 0, 639, 349);  // one x unit a pixel
  g().Circle(320, 175, 40, 15);
  // 40 pixels across from the centre; 4/3 x 350/640 of that up and down.
  int ry = static_cast<int>(40 * 4.0 / 3.0 * 350 / 640 + 0.5);
  EXPECT_NE(Px(320 + 40, 174), 0);
  EXPECT_NE(Px(320 - 40, 174), 0);
  EXPECT_EQ(Px(320 + 41, 174), 0);
  EXPECT_NE(Px(320, 174 - ry), 0);
  EXPECT_NE(Px(320, 174 + ry), 0);
  EXPECT_EQ(Px(320, 174 - ry - 1), 0);
  EXPECT_EQ(Px(320, 174), 0);  // a ring, not a disc
  EXPECT_NEAR(g().Aspect(), 0.729, 0.001);
}

TEST_F(GraphicsTest, EveryPenStrokeMovesFromTheLastPointDrawn) {
  struct Case {
    const char* strokes;
    int end_dx, end_dy;  // where the pen ends, from the start
    int lit;             // pixels drawn, the start's dot included
  } cases[] = {
      {"U3", 0, -3, 4}, {"D3", 0, 3, 4},      {"L3", -3, 0, 4}, {"R3", 3, 0, 4},
      {"E2", 2, -2, 3}, {"F2", 2, 2, 3},      {"G2", -2, 2, 3}, {"H2", -2, -2, 3},
      {"BR5", 5, 0, 2}, {"BU2 R2", 2, -2, 4}, {"R", 1, 0, 2},   {"  r 2  u 1 ", 2, -1, 4},
  };
  for (const Case& c : cases) {
    g().Screen(pc::video_mode::kEga640x350);
    g().Pset(100, 100, 15);
    g().Draw(c.strokes);
    g().Pset(100 + c.end_dx, 100 + c.end_dy, 15);  // lands where the pen stopped
    EXPECT_EQ(LitPixels(), c.lit) << c.strokes;
    g().Draw("BR0");
  }
  // C sets the pen colour and keeps it for later strokes.
  g().Screen(pc::video_mode::kEga640x350);
  g().Pset(10, 10, 15);
  g().Draw("C12 R2");
  g().Draw("D2");
  EXPECT_EQ(Px(12, 10), 12);
  EXPECT_EQ(Px(12, 12), 12);
  EXPECT_EQ(g().PenColour(), 12);
}

}  // namespace
