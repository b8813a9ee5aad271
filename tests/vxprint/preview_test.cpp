// The preview of a screen dump is the screen: turned back and with the byte
// repeat undone for the dot-matrix printer, row for row for the laser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../planner/print/print_fixture.h"
#include "page_image.h"
#include "pc/host/png_file.h"
#include "planner/chart/route_display.h"
#include "planner/print/dump_screen.h"
#include "stream_decoder.h"

namespace {

using print_testing::PrintMachine;

struct ScreenCase {
  const char* name;
  pc::VideoCard card;
  int mode;
  int rows;     // printed: Hercules prints two more than it shows
  int repeat;   // of each byte in a dot-matrix line
  int adapter;  // WsParam(15) for the card
};

const ScreenCase kScreens[] = {
    {"Cga640x200", pc::VideoCard::kCga, 0x06, 200, 2, 1},
    {"Ega640x350", pc::VideoCard::kEga, 0x10, 350, 1, 2},
    {"Hercules", pc::VideoCard::kHercules, pc::kHerculesGraphics, 350, 1, 4},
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

// Every screen pixel that is not colour 0 is a dot of the dot-matrix page,
// the screen's left edge along the top of the sheet (after the first line
// feed of 8 dots) and its bottom row along the left margin, each dot
// repeat times; and there is no other dot.
void ExpectDotMatrixPreview(const pc::GraphicsVideo& video, const pc::host::Image& page, int rows,
                            int repeat) {
  ASSERT_EQ(page.width, 510);   // 8.5 inches at 60 dots an inch
  ASSERT_EQ(page.height, 792);  // 11 inches at 72
  const int top = 8, bottom = rows - 1;
  long ink = 0, shown = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) ink += Ink(page, x, y);
  for (int sy = 0; sy < video.Height(); ++sy)
    for (int sx = 0; sx < video.Width(); ++sx) {
      bool on = video.Pixel(sx, sy) != 0;
      shown += on * repeat;
      for (int r = 0; r < repeat; ++r)
        ASSERT_EQ(Ink(page, (bottom - sy) * repeat + r, top + sx), on)
            << "screen " << sx << "," << sy;
    }
  EXPECT_EQ(ink, shown);
}

// The laser page at 100 dots an inch is the screen, pixel for pixel.
void ExpectLaserPreview(const pc::GraphicsVideo& video, const pc::host::Image& page) {
  ASSERT_EQ(page.width, 850);
  ASSERT_EQ(page.height, 1100);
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

class Preview : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Preview, DotMatrixPageIsTheScreenTurnedAQuarterClockwise) {
  const ScreenCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  pc::host::Image page = PreviewPage(pm, "", std::string(c.name) + "-dot-matrix");
  ExpectDotMatrixPreview(pm.machine->graphics_video(), page, c.rows, c.repeat);
}

TEST_P(Preview, LaserPageIsTheScreenRowForRow) {
  const ScreenCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  pc::host::Image page = PreviewPage(pm, "100", std::string(c.name) + "-laser");
  ExpectLaserPreview(pm.machine->graphics_video(), page);
}

INSTANTIATE_TEST_SUITE_P(Screens, Preview, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The route display of the G key, printed with P on adapters 1, 2 and 4.
class RoutePreview : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RoutePreview, BothPrintersPreviewTheRouteDisplayAsItIsShown) {
  const ScreenCase& c = GetParam();
  PrintMachine pm(c.card);
  common::WorksheetState ws;
  ws.WsParam[common::param::kDisplayAdapter] = c.adapter;
  ws.WsParam[common::param::kPrinterType] = 20;
  planner::Screen screen(*pm.machine, ws);
  planner::ChartState chart;
  planner::PlannedRoute plan;
  const float route[][2] = {{47.45f, 122.31f}, {46.1f, 122.9f},   {45.59f, 122.6f},
                            {44.12f, 123.2f},  {42.37f, 122.87f}, {40.5f, 122.3f},
                            {38.7f, 121.6f},   {37.62f, 122.38f}};
  for (int i = 1; i <= 8; ++i) {
    plan.PlanLat[static_cast<size_t>(i)] = route[i - 1][0];
    plan.PlanLon[static_cast<size_t>(i)] = route[i - 1][1];
    plan.PlanIdent[static_cast<size_t>(i)] = "PT" + std::to_string(i);
  }
  plan.PlanCount = 8;
  planner::CandidateTable candidates;
  bool printed = false;
  planner::RouteDisplay::Hooks hooks;
  hooks.alt_q = [] { FAIL() << "Alt-Q"; };
  hooks.print = [&] {
    printed = true;
    std::string name = std::string("route-") + c.name;
    pc::host::Image dot_matrix = PreviewPage(pm, "", name + "-dot-matrix");
    ExpectDotMatrixPreview(pm.machine->graphics_video(), dot_matrix, c.rows, c.repeat);
    pm.printed->received.clear();
    pc::host::Image laser = PreviewPage(pm, "100", name + "-laser");
    ExpectLaserPreview(pm.machine->graphics_video(), laser);
  };
  pm.machine->keyboard().SetScript(pc::KeyScript("P{Esc}"));
  planner::RouteDisplay(*pm.machine, ws, screen, chart, plan, candidates, hooks).Run();
  EXPECT_TRUE(printed);
}

INSTANTIATE_TEST_SUITE_P(Adapters, RoutePreview, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
