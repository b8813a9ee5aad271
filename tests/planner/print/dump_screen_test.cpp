// The bytes a screen dump sends, for each layout and both printers.
#include "planner/print/dump_screen.h"

#include <gtest/gtest.h>

#include "print_fixture.h"

namespace {

using print_testing::PrintMachine;

const std::string kEsc = "\x1b";

struct LayoutCase {
  const char* name;
  pc::VideoCard card;
  int mode;
  int rows;           // screen rows printed
  int printed_bytes;  // per row
  std::string dot_count;
  int repeat;
  std::string laser_header;
};

const LayoutCase kLayouts[] = {
    {"Cga4Colours", pc::VideoCard::kCga, 0x04, 200, 40, "\xc8\x00", 1, "*b40W"},
    {"Cga2Colours", pc::VideoCard::kCga, 0x06, 200, 80, std::string("\x90\x01", 2), 2, "*b80W"},
    {"Hercules", pc::VideoCard::kHercules, pc::kHerculesGraphics, 350, 90, "\x5e\x01", 1, "*b90W"},
    {"Ega320", pc::VideoCard::kEga, 0x0D, 200, 40, std::string("\xc8\x00", 2), 1, "*b40W"},
    {"Ega640x200", pc::VideoCard::kEga, 0x0E, 200, 80, std::string("\xc8\x00", 2), 1, "*b80W"},
    {"Ega640x350", pc::VideoCard::kEga, 0x10, 350, 80, "\x5e\x01", 1, "*b80W"},
    {"Vga640x480", pc::VideoCard::kVga, 0x12, 480, 80, "\xe0\x01", 1, "*b80W"},
};

// The printed byte as the screen shows it: 8 pixels, each set when it is
// not colour 0 (no dithering), the leftmost in bit 7.
char Shown(const pc::GraphicsVideo& video, int row, int column) {
  int byte = 0;
  for (int j = 0; j < 8; ++j)
    if (video.Pixel(column * 8 + j, row) != 0) byte |= 0x80 >> j;
  return static_cast<char>(byte);
}

class DumpLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DumpLayout, DotMatrixLinesRunUpTheScreenOneByteColumnALine) {
  const LayoutCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "", printer, 0);
  EXPECT_EQ(printer, 1);

  const pc::GraphicsVideo& video = pm.machine->graphics_video();
  std::string expected = kEsc + "3\x18";
  for (int column = 0; column < c.printed_bytes; ++column) {
    expected += "\r\n" + kEsc + "K" + std::string(c.dot_count.data(), 2);
    for (int row = c.rows - 1; row >= 0; --row)
      expected += std::string(static_cast<size_t>(c.repeat), Shown(video, row, column));
  }
  ASSERT_EQ(pm.printed->received.size(), expected.size());
  EXPECT_TRUE(pm.printed->received == expected);
  // Each line carries as many dot columns as its count says.
  int dots = static_cast<uint8_t>(c.dot_count[0]) | static_cast<uint8_t>(c.dot_count[1]) << 8;
  EXPECT_EQ(dots, c.rows * c.repeat);
}

TEST_P(DumpLayout, LaserRowsRunDownTheScreen) {
  const LayoutCase& c = GetParam();
  PrintMachine pm(c.card);
  pm.DrawTestPicture(c.mode);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "100", printer, 0);
  EXPECT_EQ(printer, 1);

  const pc::GraphicsVideo& video = pm.machine->graphics_video();
  std::string expected = kEsc + "*t100R" + kEsc + "*r1A";
  for (int row = 0; row < c.rows; ++row) {
    expected += kEsc + c.laser_header;
    for (int column = 0; column < c.printed_bytes; ++column) expected += Shown(video, row, column);
  }
  expected += kEsc + "*rB";
  ASSERT_EQ(pm.printed->received.size(), expected.size());
  EXPECT_TRUE(pm.printed->received == expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, DumpLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DumpScreen, TwoColourDotMatrixIsEightyLinesOfFourHundredColumnsWithEveryByteTwice) {
  PrintMachine pm(pc::VideoCard::kCga);
  pm.DrawTestPicture(0x06);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "", printer, 1);
  const std::string& out = pm.printed->received;
  ASSERT_EQ(out.size(), 3u + 80u * (6u + 400u));
  for (size_t line = 0; line < 80; ++line) {
    size_t start = 3 + line * 406;
    ASSERT_EQ(out.substr(start, 6), "\r\n\x1bK" + std::string("\x90\x01", 2));
    for (size_t i = 0; i < 400; i += 2) ASSERT_EQ(out[start + 6 + i], out[start + 7 + i]);
  }
}

TEST(DumpScreen, LaserStartForOneHundredDotsAnInch) {
  PrintMachine pm(pc::VideoCard::kEga);
  pm.DrawTestPicture(0x10);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "100", printer, 1);
  const std::string& out = pm.printed->received;
  EXPECT_EQ(out.substr(0, 12), "\x1b*t100R\x1b*r1A");
  EXPECT_EQ(out.substr(out.size() - 4), "\x1b*rB");
  // Any other option text than three characters means the dot-matrix printer.
  for (const char* option : {"", "10", "1000"}) {
    PrintMachine other(pc::VideoCard::kEga);
    other.DrawTestPicture(0x10);
    planner::DumpScreen(*other.machine, option, printer, 1);
    EXPECT_EQ(other.printed->received.substr(0, 3), "\x1b\x33\x18") << option;
  }
}

// Laser rows 0..4 of a screen in one colour: the mask rows are taken 3, 2,
// 1, 0, 3 from the top.
struct MaskCase {
  pc::VideoCard card;
  int mode;
  int colour;
  int dithering;
  std::array<uint8_t, 5> rows;
};

class DumpMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(DumpMasks, ColoursPrintAsTheirGreyPatterns) {
  const MaskCase& c = GetParam();
  PrintMachine pm(c.card);
  ASSERT_TRUE(pm.machine->graphics().Screen(c.mode));
  pm.machine->graphics_video().Clear(c.colour);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "100", printer, c.dithering);
  const std::string& out = pm.printed->received;
  const size_t header = 6, row_bytes = 40;
  for (size_t row = 0; row < 5; ++row)
    for (size_t b = 0; b < row_bytes; ++b)
      ASSERT_EQ(static_cast<uint8_t>(out[12 + row * (header + row_bytes) + header + b]),
                c.rows[row])
          << "row " << row << " byte " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, DumpMasks,
    ::testing::Values(
        // 4 colours: every colour but 0 prints in full without dithering.
        MaskCase{pc::VideoCard::kCga, 0x04, 1, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        MaskCase{pc::VideoCard::kCga, 0x04, 2, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        MaskCase{pc::VideoCard::kCga, 0x04, 3, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        MaskCase{pc::VideoCard::kCga, 0x04, 0, 0, {0x00, 0x00, 0x00, 0x00, 0x00}},
        // With dithering colour 1 takes mask byte 0, colour 2 byte 1.
        MaskCase{pc::VideoCard::kCga, 0x04, 1, 1, {0x40, 0x04, 0x10, 0x01, 0x40}},
        MaskCase{pc::VideoCard::kCga, 0x04, 2, 1, {0x8A, 0x15, 0x2A, 0x54, 0x8A}},
        MaskCase{pc::VideoCard::kCga, 0x04, 3, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        // Planes: each plane with its own mask byte, the results ORed.
        MaskCase{pc::VideoCard::kEga, 0x0D, 1, 1, {0x40, 0x04, 0x10, 0x01, 0x40}},
        MaskCase{pc::VideoCard::kEga, 0x0D, 4, 1, {0x77, 0xBB, 0xDD, 0xEE, 0x77}},
        MaskCase{pc::VideoCard::kEga, 0x0D, 8, 1, {0x00, 0x40, 0x00, 0x00, 0x00}},
        MaskCase{pc::VideoCard::kEga, 0x0D, 15, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        MaskCase{pc::VideoCard::kEga, 0x0D, 8, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}));

TEST(DumpScreen, DotMatrixMasksCountFromTheBottomRow) {
  PrintMachine pm(pc::VideoCard::kCga);
  ASSERT_TRUE(pm.machine->graphics().Screen(0x04));
  pm.machine->graphics_video().Clear(1);
  int printer = 1;
  planner::DumpScreen(*pm.machine, "", printer, 1);
  // Line 0 runs from the bottom row (mask row 3) up to row 0 (mask row 0).
  std::string line = pm.printed->received.substr(3 + 6, 200);
  EXPECT_EQ(line.substr(0, 5), "\x40\x04\x10\x01\x40");
  EXPECT_EQ(static_cast<uint8_t>(line[199]), 0x01);
}

struct SilentCase {
  const char* name;
  pc::VideoCard card;
};

class DumpSilent : public ::testing::TestWithParam<SilentCase> {};

TEST_P(DumpSilent, TextScreensPrintNothingAndReportNoFailure) {
  const SilentCase& c = GetParam();
  PrintMachine pm(c.card);
  for (const char* option : {"", "100"}) {
    int printer = 1;
    planner::DumpScreen(*pm.machine, option, printer, 1);
    EXPECT_EQ(printer, 1);
  }
  EXPECT_EQ(pm.printed->offered, 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, DumpSilent,
                         ::testing::Values(SilentCase{"CgaText", pc::VideoCard::kCga},
                                           SilentCase{"VgaText", pc::VideoCard::kVga},
                                           SilentCase{"MonochromeTextCard", pc::VideoCard::kMda}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DumpScreen, ATextOnlyMonochromeCardIsProbedThirtyTwoThousandTimes) {
  PrintMachine pm(pc::VideoCard::kMda);
  int64_t before = pm.machine->crt_status().Reads();
  int printer = 1;
  planner::DumpScreen(*pm.machine, "", printer, 0);
  EXPECT_EQ(pm.machine->crt_status().Reads() - before, 32768);
  EXPECT_EQ(pm.printed->offered, 0u);
}

// A printer that refuses the byte at a position: the dump offers no byte
// after it, and reports the failure.
struct FailCase {
  const char* option;
  pc::VideoCard card;
  int mode;
  size_t fail_at;  // SIZE_MAX - n: the n-th byte from the end
};

class DumpFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(DumpFailure, EndsAfterTheFailingByteWithMinusOne) {
  const FailCase& c = GetParam();
  PrintMachine good(c.card);
  good.DrawTestPicture(c.mode);
  int printer = 1;
  planner::DumpScreen(*good.machine, c.option, printer, 1);
  const std::string full = good.printed->received;
  size_t fail_at = c.fail_at > full.size() ? full.size() - (SIZE_MAX - c.fail_at) : c.fail_at;

  PrintMachine pm(c.card, fail_at);
  pm.DrawTestPicture(c.mode);
  printer = 1;
  planner::DumpScreen(*pm.machine, c.option, printer, 1);
  EXPECT_EQ(printer, -1);
  EXPECT_EQ(pm.printed->offered, fail_at + 1);
  EXPECT_TRUE(pm.printed->received == full.substr(0, fail_at));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DumpFailure,
    ::testing::Values(
        // Dot-matrix: line spacing, first line start, count bytes, picture, last byte.
        FailCase{"", pc::VideoCard::kCga, 0x06, 0}, FailCase{"", pc::VideoCard::kCga, 0x06, 2},
        FailCase{"", pc::VideoCard::kCga, 0x06, 3}, FailCase{"", pc::VideoCard::kCga, 0x06, 8},
        FailCase{"", pc::VideoCard::kCga, 0x06, 9}, FailCase{"", pc::VideoCard::kCga, 0x06, 10},
        FailCase{"", pc::VideoCard::kCga, 0x06, 409},
        FailCase{"", pc::VideoCard::kCga, 0x06, SIZE_MAX - 1},
        FailCase{"", pc::VideoCard::kHercules, pc::kHerculesGraphics, 5000},
        // Laser: resolution, option text, start raster, row header, row, end.
        FailCase{"100", pc::VideoCard::kEga, 0x10, 0},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 4},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 6},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 11},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 12},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 20},
        FailCase{"100", pc::VideoCard::kEga, 0x10, 12 + 86 * 200},
        FailCase{"100", pc::VideoCard::kEga, 0x10, SIZE_MAX - 4},
        FailCase{"100", pc::VideoCard::kEga, 0x10, SIZE_MAX - 1}));

TEST(DumpScreen, APrinterNumberWithoutAPortFailsAtTheFirstByte) {
  PrintMachine pm(pc::VideoCard::kCga);
  pm.DrawTestPicture(0x06);
  int printer = 2;  // LPT2: nothing attached
  planner::DumpScreen(*pm.machine, "", printer, 1);
  EXPECT_EQ(printer, -1);
  EXPECT_EQ(pm.printed->offered, 0u);
}

}  // namespace
