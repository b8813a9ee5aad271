#include <gtest/gtest.h>

#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

struct Errors {
  int breaks = -1, framing = -1, parity = -1, overruns = -1;
  bool operator==(const Errors&) const = default;
};

class LineEvents : public SerialTest {
 protected:
  void SetUp() override { Open(); }
  Errors TakeErrors() {
    Errors e;
    int status = 1;
    driver_.GetLineErrors(kCom1, e.breaks, e.framing, e.parity, e.overruns, status);
    EXPECT_EQ(status, 0);
    return e;
  }
  void SendBreaks(int n) {
    for (int i = 0; i < n; ++i) line_->SendBreak();
    ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
    Poll(2);
  }
};

TEST_F(LineEvents, AHeldBreakCountsOnceAndAgainOnlyAfterThreeTicks) {
  RunTicks(3);
  // 52 break characters at 4800 baud last about two ticks.
  SendBreaks(52);
  EXPECT_EQ(TakeErrors(), (Errors{1, 0, 0, 0}));
  // Held on for two ticks more: the hold-off runs out once.
  SendBreaks(43);
  EXPECT_EQ(TakeErrors(), (Errors{1, 0, 0, 0}));
  EXPECT_EQ(RxCount(), 95);  // each break arrives as a character 0
}

TEST_F(LineEvents, ABreakSoonAfterOpenOrAnotherLineErrorIsNotCounted) {
  SendBreaks(1);  // within three ticks of the open
  EXPECT_EQ(TakeErrors().breaks, 0);
  RunTicks(4);
  line_->SendFramingError('x');  // a line status without a break starts the hold-off again
  SendBreaks(1);
  Errors e = TakeErrors();
  EXPECT_EQ(e.breaks, 0);
  EXPECT_EQ(e.framing, 1);
  RunTicks(3);
  SendBreaks(1);
  EXPECT_EQ(TakeErrors().breaks, 1);
}

TEST_F(LineEvents, ErrorsAreCountedAndReadingResetsTheCounters) {
  line_->SendFramingError('f');
  line_->SendParityError('p');
  line_->Send("ok");
  ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
  Poll(2);
  // With interrupts off the UART itself overruns: the second byte replaces the first.
  machine_->DisableInterrupts();
  line_->Send("12");
  ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
  machine_->EnableInterrupts();
  EXPECT_EQ(TakeErrors(), (Errors{0, 1, 1, 1}));
  EXPECT_EQ(TakeErrors(), (Errors{0, 0, 0, 0}));
  EXPECT_EQ(Read(10), "fpok2");  // bad characters are kept, as received
}

TEST_F(LineEvents, StatusReadingsShowTheLastRegisterValues) {
  line_->SetModemInputs(pc::uart::kCts | pc::uart::kDcd);
  line_->Send("z");
  ASSERT_TRUE(RunUntil([&] { return RxCount() == 1; }));
  int line_status = -1, modem_status = -1, status = 1;
  driver_.GetLineModemStatus(kCom1, line_status, modem_status, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(modem_status & pc::uart::kModemLines, pc::uart::kCts | pc::uart::kDcd);
  EXPECT_EQ(line_status & pc::uart::kHoldingEmpty, pc::uart::kHoldingEmpty);
  std::array<int, 8> bits{};
  driver_.GetModemStatusBits(kCom1, bits, status);
  EXPECT_EQ(bits[0], 1);  // DCD, bit 7
  EXPECT_EQ(bits[1], 0);  // RI
  EXPECT_EQ(bits[2], 0);  // DSR
  EXPECT_EQ(bits[3], 1);  // CTS, bit 4
  driver_.GetLineStatusBits(kCom1, bits, status);
  EXPECT_EQ(bits[2], 1);  // transmitter holding register empty, bit 5
  EXPECT_EQ(bits[0], 0);
}

}  // namespace
