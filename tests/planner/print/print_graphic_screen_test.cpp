// The P key of the graphic screens.
#include "planner/print/print_graphic_screen.h"

#include <gtest/gtest.h>

#include "planner/print/reset_printer.h"
#include "print_fixture.h"

namespace {

using print_testing::PrintMachine;

struct PrintKey {
  PrintMachine pm;
  common::WorksheetState ws;

  explicit PrintKey(float printer_type, size_t fail_at = SIZE_MAX)
      : pm(pc::VideoCard::kCga, fail_at) {
    ws.WsParam[common::param::kPrinterType] = printer_type;
    EXPECT_TRUE(pm.machine->graphics().Screen(0x04));
    pm.machine->graphics_video().Clear(1);  // colour 1 prints as a grey pattern when dithered
  }
  // Beeps heard by the press of P.
  size_t Press() {
    planner::Screen screen(*pm.machine, ws);
    size_t before = pm.machine->speaker().Tones().size();
    planner::PrintGraphicScreen(*pm.machine, ws, screen);
    return pm.machine->speaker().Tones().size() - before;
  }
  const std::string& Printed() const { return pm.printed->received; }
};

TEST(PrintGraphicScreen, NoPrinterOnlyBeeps) {
  PrintKey key(10);
  EXPECT_EQ(key.Press(), 1u);
  EXPECT_EQ(key.pm.printed->offered, 0u);
}

TEST(PrintGraphicScreen, DotMatrixGetsTheDitheredPictureAFormFeedAndTheReset) {
  PrintKey key(20);
  EXPECT_EQ(key.Press(), 0u);
  const std::string& out = key.Printed();
  ASSERT_EQ(out.size(), 3u + 40u * 206u + 1u + 2u);
  EXPECT_EQ(out.substr(0, 3), "\x1b\x33\x18");
  EXPECT_EQ(out.substr(9, 2), "\x40\x04");  // dithered
  EXPECT_EQ(out.substr(out.size() - 3), "\f\x1b@");
}

TEST(PrintGraphicScreen, LaserGetsOneHundredDotsAnInchAndAFormFeedWithoutReset) {
  PrintKey key(30);
  EXPECT_EQ(key.Press(), 0u);
  const std::string& out = key.Printed();
  EXPECT_EQ(out.substr(0, 12), "\x1b*t100R\x1b*r1A");
  EXPECT_EQ(out.substr(18, 2), "\x40\x40");  // row 0, dithered
  EXPECT_EQ(out.substr(out.size() - 5), "\x1b*rB\f");
}

TEST(PrintGraphicScreen, AnyOtherPrinterTypeIsADotMatrixPrinterWithoutReset) {
  PrintKey key(0);
  EXPECT_EQ(key.Press(), 0u);
  EXPECT_EQ(key.Printed().substr(0, 3), "\x1b\x33\x18");
  EXPECT_EQ(key.Printed().back(), '\f');
}

// A failing printer beeps, and then nothing more goes out: no form feed, no reset.
struct KeyFailCase {
  float type;
  size_t fail_at;
  size_t offered;
};

class PrintKeyFailure : public ::testing::TestWithParam<KeyFailCase> {};

TEST_P(PrintKeyFailure, BeepsAndSendsNothingMore) {
  const KeyFailCase& c = GetParam();
  PrintKey key(c.type, c.fail_at);
  // The key that takes the "not ready" row away again.
  key.pm.machine->keyboard().Push(pc::KeyPress{'x', 0});
  EXPECT_EQ(key.Press(), 1u);
  EXPECT_EQ(key.pm.printed->offered, c.offered);
  EXPECT_EQ(key.Printed().find('\f'), std::string::npos);
}

// The pictures are 8243 and 9216 bytes: failing after them is failing at
// the form feed, which the status check holds back.
INSTANTIATE_TEST_SUITE_P(Positions, PrintKeyFailure,
                         ::testing::Values(KeyFailCase{20, 0, 1}, KeyFailCase{20, 500, 501},
                                           KeyFailCase{20, 8242, 8243}, KeyFailCase{20, 8243, 8243},
                                           KeyFailCase{30, 0, 1}, KeyFailCase{30, 9215, 9216},
                                           KeyFailCase{30, 9216, 9216}));

TEST(PrintGraphicScreen, TextScreenSendsOnlyTheFormFeed) {
  PrintKey key(20);
  key.pm.machine->graphics().TextScreen();
  EXPECT_EQ(key.Press(), 0u);
  EXPECT_EQ(key.Printed(), "\f\x1b@");
}

TEST(ResetPrinter, SendsTheInitialisationToTheFirstPrinterAndItsStatus) {
  PrintMachine pm(pc::VideoCard::kCga);
  int status = 0;
  planner::ResetPrinter(*pm.machine, 1, status);
  EXPECT_EQ(pm.printed->received, "\x1b@");
  EXPECT_EQ(status, pc::Printer::kStatusReady);

  PrintMachine failing(pc::VideoCard::kCga, 0);
  planner::ResetPrinter(*failing.machine, 1, status);
  EXPECT_EQ(failing.printed->offered, 1u);  // nothing after the refused ESC
  EXPECT_EQ(status, pc::Printer::kStatusNotReady);
}

}  // namespace
