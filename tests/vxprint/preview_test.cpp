// The preview of a screen dump is the screen: turned back and with the byte
// repeat undone for the dot-matrix printer, row for row for the laser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "page_image.h"
#include "pc/host/png_file.h"
#include "planner/print/dump_screen.h"
#include "stream_decoder.h"
#include "../planner/print/print_fixture.h"

namespace {

using print_testing::PrintMachine;

struct ScreenCase {
  const char* name;
  pc::VideoCard card;
  int mode;
  int rows;    // printed: Hercules prints two more than it shows
  int repeat;  // of each byte in a dot-matrix line
};

const ScreenCase kScreens[] = {
    {"Cga640x200", pc::VideoCard::kCga, 0x06, 200, 2},
    {"Ega640x350", pc::VideoCard::kEga, 0x10, 350, 1},
    {"Hercules", pc::VideoCard::kHercules, pc::kHerculesGraphics, 350, 1},
};

bool Ink(const pc::host::Image& page, int x, int y) { return page.Get(x, y) == 0x000000; }

// The one page a dump of the screen previews as, kept as PNG when
// VX_PREVIEW_DIR names a folder, for a look at it.
pc::host::Image PreviewPage(PrintMachine& pm, const std::string& option, const std::string& name) {
  int printer = 1;
  planner::DumpScreen(*pm.machine, option, printer, 0);
  EXPECT_EQ(printer, 1);
  auto decoded = vxprint::DecodePrintStream(pm.printed->received + "\f");
  EXPECT_FALSE(decoded.error);
  EXPECT_EQ(decoded.pages.size(), 1u);
  if (decoded.pages.empty()) return {};
  pc::host::Image page = vxprint::DrawPage(decoded.pages[0]);
  if (const char* dir = std::getenv("VX_PREVIEW_DIR"))
    pc::host::WritePng((std::filesystem::path(dir) / (name + ".png")).string(), page);
  return page;
}

class Preview : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Preview, DotMatrixPageIsTheScreenTurnedAQuarterClockwise) {
  const ScreenCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  pc::host::Image page = PreviewPage(pm, "", std::string(c.name) + "-dot-matrix");
  ASSERT_EQ(page.width, 510);  // 8.5 inches at 60 dots an inch
  ASSERT_EQ(page.height, 792);  // 11 inches at 72
  const pc::GraphicsVideo& video = pm.machine->graphics_video();
  int w = video.Width(), h = video.Height(), bottom = c.rows - 1;
  // The first line comes after one line feed of 8 dots.
  const int top = 8;
  long ink = 0, shown = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) ink += Ink(page, x, y);
  for (int sy = 0; sy < h; ++sy)
    for (int sx = 0; sx < w; ++sx) {
      bool on = video.Pixel(sx, sy) != 0;
      shown += on * c.repeat;
      for (int r = 0; r < c.repeat; ++r)
        ASSERT_EQ(Ink(page, (bottom - sy) * c.repeat + r, top + sx), on) << "screen " << sx << "," << sy;
    }
  EXPECT_EQ(ink, shown);  // nothing else on the sheet
}

TEST_P(Preview, LaserPageIsTheScreenRowForRow) {
  const ScreenCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  pc::host::Image page = PreviewPage(pm, "100", std::string(c.name) + "-laser");
  ASSERT_EQ(page.width, 850);
  ASSERT_EQ(page.height, 1100);
  const pc::GraphicsVideo& video = pm.machine->graphics_video();
  long ink = 0, shown = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) ink += Ink(page, x, y);
  for (int sy = 0; sy < video.Height(); ++sy)
    for (int sx = 0; sx < video.Width(); ++sx) {
      bool on = video.Pixel(sx, sy) != 0;
      shown += on;
      ASSERT_EQ(Ink(page, sx, sy), on) << "screen " << sx << "," << sy;
    }
  EXPECT_EQ(ink, shown);
}

INSTANTIATE_TEST_SUITE_P(Screens, Preview, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
