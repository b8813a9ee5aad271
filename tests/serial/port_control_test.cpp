#include <gtest/gtest.h>

#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;
namespace uart = pc::uart;

class PortControl : public SerialTest {};

struct DelayCase {
  int given;
  int ticks;
};

TEST_F(PortControl, TenthsBecomeTicksRoundedUpFromAHalf) {
  Open();
  for (DelayCase c :
       {DelayCase{5, 9}, DelayCase{3, 5}, DelayCase{0, 0}, DelayCase{1, 2}, DelayCase{10, 18},
        DelayCase{255, 464}, DelayCase{256, 0}, DelayCase{261, 9}}) {
    SCOPED_TRACE(c.given);
    int status = 1, ticks = -1, tenths = -1;
    driver_.SetTxDelayTenths(kCom1, c.given, status);
    EXPECT_EQ(status, 0);
    driver_.GetTxDelayTicks(kCom1, ticks, status);
    EXPECT_EQ(ticks, c.ticks);
    driver_.GetTxDelayTenths(kCom1, tenths, status);
    EXPECT_EQ(tenths, c.given & 0xFF);
  }
  int status = 1, ticks = -1;
  driver_.SetTxDelayTicks(kCom1, 300, status);  // the low byte
  driver_.GetTxDelayTicks(kCom1, ticks, status);
  EXPECT_EQ(ticks, 44);
}

TEST_F(PortControl, TheDelayHoldsEachCharacterBackForItsTicks) {
  Open();
  int status = 1;
  driver_.SetTxDelayTicks(kCom1, 2, status);
  ASSERT_EQ(Send("ABC"), 0);
  RunTicks(1);
  EXPECT_EQ(line_->Transmitted(), "A");
  RunTicks(1);
  RunMicros(3000);
  EXPECT_EQ(line_->Transmitted(), "AB");
  RunTicks(2);
  RunMicros(3000);
  EXPECT_EQ(line_->Transmitted(), "ABC");
}

TEST_F(PortControl, OpeningClearsTheDelay) {
  Open();
  int status = 1, ticks = -1;
  driver_.SetTxDelayTicks(kCom1, 7, status);
  driver_.ClosePort(kCom1, status);
  driver_.GetTxDelayTicks(kCom1, ticks, status);
  EXPECT_EQ(status, serial::status::kNotOpen);
  driver_.OpenPort(kCom1, 4800, 0, 1, 8, status);
  driver_.GetTxDelayTicks(kCom1, ticks, status);
  EXPECT_EQ(ticks, 0);
}

TEST_F(PortControl, CtsFlowControlSendsOnlyWhileCtsIsOn) {
  int status = 1;
  driver_.EnableCtsFlow(kCom1, status);  // kept through the open
  Open();
  line_->SetModemInputs(uart::kDsr);
  RunMicros(1000);
  ASSERT_EQ(Send("go"), 0);
  RunTicks(3);
  EXPECT_EQ(line_->Transmitted(), "");
  line_->SetModemInputs(uart::kDsr | uart::kCts);
  RunTicks(1);
  RunMicros(5000);
  EXPECT_EQ(line_->TakeTransmitted(), "go");
  line_->SetModemInputs(uart::kDsr);
  driver_.DisableCtsFlow(kCom1, status);
  ASSERT_EQ(Send("on"), 0);
  RunMicros(5000);
  EXPECT_EQ(line_->Transmitted(), "on");
}

TEST_F(PortControl, ModemControlLinesFollowTheCalls) {
  int status = 1;
  driver_.RaiseDtr(kCom1, status);
  EXPECT_EQ(status, serial::status::kNeverOpened);
  driver_.DropRts(kCom2, status);
  EXPECT_EQ(status, serial::status::kNeverOpened);
  driver_.RaiseDtr(0, status);
  EXPECT_EQ(status, serial::status::kBadPort);
  Open();
  driver_.DropDtr(kCom1, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(line_->Dtr());
  EXPECT_TRUE(line_->Rts());
  driver_.DropRts(kCom1, status);
  EXPECT_FALSE(line_->Rts());
  driver_.RaiseDtr(kCom1, status);
  driver_.RaiseRts(kCom1, status);
  EXPECT_TRUE(line_->Dtr());
  EXPECT_TRUE(line_->Rts());
  // Once opened, the lines can be set after the close too.
  driver_.ClosePort(kCom1, status);
  driver_.RaiseDtr(kCom1, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(line_->Dtr());
}

TEST_F(PortControl, ASuspendedPortIsLeftAloneUntilResumed) {
  Open();
  int status = 1, flag = -1;
  driver_.SuspendPort(kCom1, status);
  driver_.GetSuspended(kCom1, flag, status);
  EXPECT_EQ(flag, 1);
  line_->Send("123");
  ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
  RunTicks(2);
  EXPECT_EQ(RxCount(), 0);
  driver_.ResumePort(kCom1, status);
  driver_.GetSuspended(kCom1, flag, status);
  EXPECT_EQ(flag, 0);
  RunTicks(1);
  Poll(2);
  EXPECT_EQ(Read(10), "3");  // the UART kept only the last
  int breaks, framing, parity, overruns;
  driver_.GetLineErrors(kCom1, breaks, framing, parity, overruns, status);
  EXPECT_EQ(overruns, 1);  // one overrun reported, however many bytes it cost
}

TEST_F(PortControl, PortSettingsAreAsGivenAtOpen) {
  int status = 1;
  driver_.MakeBuffers(kCom1, status);
  driver_.OpenPort(kCom1, -1152, 2, 2, 7, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(line_->Settings().divisor, 1);
  EXPECT_EQ(line_->Settings().parity, pc::Parity::kEven);
  int baud, parity, stop_bits, data_bits;
  driver_.GetPortSettings(kCom1, baud, parity, stop_bits, data_bits, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(baud, -1152);
  EXPECT_EQ(parity, 2);
  EXPECT_EQ(stop_bits, 2);
  EXPECT_EQ(data_bits, 7);
}

TEST_F(PortControl, ReconfigureChangesTheLineOfAnOpenPortOnly) {
  int status = 1;
  driver_.ReconfigurePort(kCom1, 9600, 0, 1, 8, status);
  EXPECT_EQ(status, serial::status::kNotOpen);
  pc::LineSettings original = line_->Settings();
  Open();
  driver_.ReconfigurePort(kCom1, 9600, 1, 1, 7, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(line_->Settings().Baud(), 9600);
  EXPECT_EQ(line_->Settings().parity, pc::Parity::kOdd);
  EXPECT_EQ(line_->Settings().data_bits, 7);
  driver_.ReconfigurePort(kCom1, 9601, 0, 1, 8, status);
  EXPECT_EQ(status, serial::status::kBadBaud);
  EXPECT_EQ(line_->Settings().Baud(), 9600);
  // Still working, with interrupts.
  ASSERT_EQ(Send("re"), 0);
  line_->Send("ok");
  ASSERT_TRUE(RunUntil([&] { return RxCount() == 2 && line_->Transmitted().size() == 2; }));
  EXPECT_EQ(line_->Transmitted(), "re");
  driver_.ClosePort(kCom1, status);
  EXPECT_EQ(line_->Settings(), original);
}

TEST_F(PortControl, PortBasesComeFromTheBiosDataArea) {
  int com1 = -1, com2 = -1, com3 = -1, com4 = -1;
  driver_.GetPortBases(com1, com2, com3, com4);
  EXPECT_EQ(com1, 0x3F8);
  EXPECT_EQ(com2, 0);
  EXPECT_EQ(com3, 0);
  EXPECT_EQ(com4, 0);
}

TEST_F(PortControl, OneEventPerInterruptStillReceivesAStream) {
  driver_.ServiceOneEvent();
  Open();
  std::string text = "one event at a time";
  line_->Send(text);
  ASSERT_TRUE(RunUntil([&] { return RxCount() == static_cast<int>(text.size()); }));
  EXPECT_EQ(Read(64), text);
}

}  // namespace
