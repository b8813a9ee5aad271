#include "print_fixture.h"

#include <gtest/gtest.h>

namespace print_testing {

void PrintMachine::DrawTestPicture(int mode) {
  pc::Graphics& g = machine->graphics();
  ASSERT_TRUE(g.Screen(mode));
  pc::GraphicsVideo& video = machine->graphics_video();
  int w = video.Width(), h = video.Height();
  for (int colour = 1; colour < 16; ++colour) {
    g.Line(colour * 13, 0, w - 1 - colour * 7, h - 1, colour);
    g.Circle(w / 2, h / 2, colour * 9, colour);
  }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) video.SetPixel(x, y, (x + y) % 16);
  video.SetPixel(0, 0, 15);
  video.SetPixel(w - 1, 0, 15);
  video.SetPixel(0, h - 1, 15);
  video.SetPixel(w - 1, h - 1, 15);
  machine->console().Locate(3, 10);
  machine->console().Print("N 41 TEST");
}

}  // namespace print_testing
