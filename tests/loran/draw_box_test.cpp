#include "loran/draw_box.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::Row;

constexpr int kBlackOnWhite = 112;

// The whole text memory of the four colour pages.
std::vector<uint8_t> TextMemory(pc::Machine& machine, uint16_t segment = pc::kColourTextSegment) {
  std::vector<uint8_t> bytes;
  for (uint32_t i = 0; i < 4u * pc::TextVideo::kPageBytes; ++i)
    bytes.push_back(machine.memory().Read8(segment, static_cast<uint16_t>(i)));
  return bytes;
}

// The code page 437 bytes of cells, rows and columns from 1.
std::string Cells(pc::Machine& machine, int row, int column, int count) {
  std::string out;
  for (int c = column; c < column + count; ++c)
    out.push_back(static_cast<char>(machine.video().Char(row - 1, c - 1)));
  return out;
}

void FillScreen(pc::Machine& machine, char c) {
  machine.console().Color(7, 0);
  machine.console().Locate(1, 1);
  machine.console().Print(std::string(80 * 25, c));
}

TEST(DrawBox, TheMessageBoxIsASingleFrameClearedInside) {
  auto machine = MakeMachine();
  FillScreen(*machine, '.');
  loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 7, 5, 12, 75);
  std::string dots4(4, '.'), dots5(5, '.');
  EXPECT_EQ(Row(*machine, 6), std::string(80, '.'));
  EXPECT_EQ(
      Row(*machine, 7), dots4 + "┌" + [] {
        std::string s;
        for (int i = 0; i < 69; ++i) s += "─";
        return s;
      }() + "┐" + dots5);
  for (int r = 8; r <= 11; ++r)
    EXPECT_EQ(Row(*machine, r), dots4 + "│" + std::string(69, ' ') + "│" + dots5);
  EXPECT_EQ(Cells(*machine, 12, 1, 6), dots4 + "\xC0\xC4");
  EXPECT_EQ(Row(*machine, 13), std::string(80, '.'));
  for (int r = 7; r <= 12; ++r)
    for (int c = 5; c <= 75; ++c)
      ASSERT_EQ(machine->video().Attr(r - 1, c - 1), kBlackOnWhite) << r << "," << c;
  EXPECT_EQ(machine->video().Attr(6, 3), 0x07);
  EXPECT_EQ(machine->video().Char(11, 74), 217);
}

TEST(DrawBox, CornersGivenInAnyOrderDrawTheSameBox) {
  auto a = MakeMachine(), b = MakeMachine(), c = MakeMachine();
  loran::ScreenWindow(*a).DrawBox(0x1E, 2, 0x1F, 0, 4, 10, 9, 30);
  loran::ScreenWindow(*b).DrawBox(0x1E, 2, 0x1F, 0, 9, 10, 4, 30);
  loran::ScreenWindow(*c).DrawBox(0x1E, 2, 0x1F, 0, 9, 30, 4, 10);
  EXPECT_EQ(TextMemory(*a), TextMemory(*b));
  EXPECT_EQ(TextMemory(*a), TextMemory(*c));
  EXPECT_EQ(a->video().Char(3, 9), 201);
  EXPECT_EQ(a->video().Char(8, 29), 188);
}

TEST(DrawBox, EqualRowsDrawOnlyTheTopLine) {
  auto machine = MakeMachine();
  FillScreen(*machine, '.');
  loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 5, 3, 5, 7);
  EXPECT_EQ(Row(*machine, 5), "..┌───┐" + std::string(73, '.'));
  EXPECT_EQ(Row(*machine, 4), std::string(80, '.'));
  EXPECT_EQ(Row(*machine, 6), std::string(80, '.'));
}

TEST(DrawBox, EqualColumnsDrawOneColumnOfFrame) {
  auto machine = MakeMachine();
  FillScreen(*machine, '.');
  loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 2, 4, 4, 4);
  EXPECT_EQ(Cells(*machine, 2, 1, 7), "...\xDA...");
  EXPECT_EQ(Cells(*machine, 3, 1, 7), "...\xB3...");
  EXPECT_EQ(Cells(*machine, 4, 1, 7), "...\xC0...");
}

TEST(DrawBox, FillZeroLeavesTheInsideAsItWas) {
  auto machine = MakeMachine();
  FillScreen(*machine, 'x');
  loran::ScreenWindow(*machine).DrawBox(0, 1, kBlackOnWhite, 0, 2, 2, 5, 6);
  EXPECT_EQ(Cells(*machine, 3, 1, 7), "x\xB3xxx\xB3x");
  EXPECT_EQ(machine->video().Attr(2, 3), 0x07);
}

TEST(DrawBox, StylesAndOtherValues) {
  struct Case {
    int style;
    uint8_t top_left, horizontal, vertical, bottom_right;
  } cases[] = {{1, 218, 196, 179, 217},
               {2, 201, 205, 186, 188},
               {3, 213, 205, 179, 190},
               {4, 214, 196, 186, 189},
               {0x142, 0x42, 0x42, 0x42, 0x42}};  // the low byte for the whole frame
  for (const Case& c : cases) {
    auto machine = MakeMachine();
    loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, c.style, kBlackOnWhite, 0, 1, 1, 3, 3);
    pc::TextVideo& v = machine->video();
    EXPECT_EQ(v.Char(0, 0), c.top_left) << c.style;
    EXPECT_EQ(v.Char(0, 1), c.horizontal) << c.style;
    EXPECT_EQ(v.Char(1, 0), c.vertical) << c.style;
    EXPECT_EQ(v.Char(2, 2), c.bottom_right) << c.style;
  }
}

TEST(DrawBox, LeavesTheCursorWhereItWas) {
  auto machine = MakeMachine();
  machine->console().Locate(3, 7);
  loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 7, 5, 12, 75);
  EXPECT_EQ(machine->console().Row(), 3);
  EXPECT_EQ(machine->console().Column(), 7);
  // Through the BIOS the cells land the same and the cursor still comes back.
  auto bios = MakeMachine();
  bios->console().Locate(3, 7);
  loran::ScreenWindow window(*bios);
  window.SetBiosWritePath();
  window.DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 7, 5, 12, 75);
  EXPECT_EQ(TextMemory(*bios), TextMemory(*machine));
  EXPECT_EQ(bios->console().Row(), 3);
  EXPECT_EQ(bios->console().Column(), 7);
}

TEST(DrawBox, APageOtherThanTheFirstIsWrittenInItsOwnMemory) {
  auto machine = MakeMachine();
  std::vector<uint8_t> before = TextMemory(*machine);
  loran::ScreenWindow(*machine).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 1, 1, 1, 2, 2);
  std::vector<uint8_t> after = TextMemory(*machine);
  EXPECT_TRUE(
      std::equal(before.begin(), before.begin() + pc::TextVideo::kPageBytes, after.begin()));
  EXPECT_EQ(after[pc::TextVideo::kPageBytes], 218);
}

TEST(DrawBox, OnlyAColourAdapterOlderThanTheEgaWaitsForTheRetrace) {
  auto vga = MakeMachine();
  loran::ScreenWindow(*vga).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 7, 5, 12, 75);
  EXPECT_EQ(vga->crt_status().Reads(), 0);

  auto cga = MakeMachine();
  cga->video_bios().SetAdapter(pc::VideoBios::Adapter::kCga);
  loran::ScreenWindow(*cga).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 7, 5, 12, 75);
  EXPECT_GE(cga->crt_status().Reads(), 6 * 71);  // at least one read per cell
  EXPECT_EQ(TextMemory(*cga), TextMemory(*vga));

  // A monochrome adapter never snows: its memory at B000h, no waiting.
  auto mono = MakeMachine();
  mono->video_bios().SetAdapter(pc::VideoBios::Adapter::kCga);
  mono->memory().Write16(pc::bda::kSegment, pc::bda::kEquipment, 0x0030);
  loran::ScreenWindow(*mono).DrawBox(kBlackOnWhite, 1, kBlackOnWhite, 0, 1, 1, 2, 2);
  EXPECT_EQ(mono->crt_status().Reads(), 0);
  EXPECT_EQ(mono->memory().Read8(pc::kMonoTextSegment, 0), 218);
  EXPECT_EQ(mono->video().Char(0, 0), ' ');
}

}  // namespace
