// [printer] target = command:vxprint - --pages DIR turns prints into pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pc/host/png_file.h"
#include "pc/host/printer_targets.h"
#include "planner/print/print_graphic_screen.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

// One run of the planner that prints its CGA picture once on each printer type.
void PrintSession(const std::string& pages) {
  std::string error;
  std::string vxprint = (fs::path(std::getenv("VX_BIN")) / "vxprint").string();
  auto target = pc::host::MakePrinterTarget("command:" + vxprint + " - --pages " + pages, error);
  ASSERT_TRUE(target) << error;
  auto machine = testing_support::MakeMachine(std::move(target));
  machine->SetVideoCard(pc::VideoCard::kCga);
  ASSERT_TRUE(machine->graphics().Screen(0x06));
  machine->graphics().Line(100, 50, 500, 50, 1);
  common::WorksheetState ws;
  planner::Screen screen(*machine, ws);
  for (float type : {20.0f, 30.0f}) {
    ws.WsParam[common::param::kPrinterType] = type;
    size_t beeps = machine->speaker().Tones().size();
    planner::PrintGraphicScreen(*machine, ws, screen);
    EXPECT_EQ(machine->speaker().Tones().size(), beeps) << "printer type " << type;
  }
  // The machine's end closes the pipe and waits for vxprint.
}

std::optional<pc::host::Image> Page(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return pc::host::DecodePng(bytes);
}

TEST(CommandTarget, EveryPrintBecomesAPageAndLaterRunsNumberOn) {
  testing_support::TempDir dir;
  std::string pages = (dir.path() / "pages").string();
  PrintSession(pages);
  auto dot_matrix = Page(fs::path(pages) / "page-0001.png");
  auto laser = Page(fs::path(pages) / "page-0002.png");
  ASSERT_TRUE(dot_matrix);
  ASSERT_TRUE(laser);
  EXPECT_EQ(dot_matrix->width, 510);
  EXPECT_EQ(laser->width, 850);
  // The line is on both: screen (300, 50) is at (300, 50) on the laser
  // page and, turned, at ((199 - 50) * 2, 8 + 300) on the dot-matrix one.
  EXPECT_EQ(laser->Get(300, 50), 0x000000u);
  EXPECT_EQ(laser->Get(300, 51), 0xFFFFFFu);
  EXPECT_EQ(dot_matrix->Get(298, 308), 0x000000u);
  EXPECT_EQ(dot_matrix->Get(300, 308), 0xFFFFFFu);
  EXPECT_FALSE(fs::exists(fs::path(pages) / "page-0003.png"));

  PrintSession(pages);
  EXPECT_TRUE(fs::exists(fs::path(pages) / "page-0004.png"));
  EXPECT_FALSE(fs::exists(fs::path(pages) / "page-0005.png"));
}

}  // namespace
