#include <gtest/gtest.h>

#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

class Translation : public SerialTest {
 protected:
  void SetUp() override { Open(); }
  void Tx(const std::string& byte, const std::string& replacement, int enable = 1) {
    int status = 1;
    driver_.SetTxFilter(kCom1, byte, replacement, enable, status);
    ASSERT_EQ(status, 0);
  }
  void Rx(const std::string& byte, const std::string& replacement, int enable = 1) {
    int status = 1;
    driver_.SetRxFilter(kCom1, byte, replacement, enable, status);
    ASSERT_EQ(status, 0);
  }
  std::string SendAndHear(const std::string& text) {
    EXPECT_EQ(Send(text), 0);
    EXPECT_TRUE(RunUntil([&] {
      int sent, pending, status;
      driver_.GetTxCounts(kCom1, sent, pending, status);
      return pending == 0;
    }));
    RunMicros(5000);
    return line_->TakeTransmitted();
  }
  void Arrive(const std::string& bytes) {
    line_->Send(bytes);
    ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
    Poll(2);
  }
  void Hold() {  // keeps queued bytes in the transmit ring
    line_->SetModemInputs(0);
    int status = 1;
    driver_.EnableCtsFlow(kCom1, status);
  }
  int Pending() {
    int sent, pending, status;
    driver_.GetTxCounts(kCom1, sent, pending, status);
    return pending;
  }
};

TEST_F(Translation, TransmitBytesAreDroppedReplacedOrDoubled) {
  Tx("a", "");       // drop
  Tx("b", "B");      // one byte
  Tx("\n", "\r\n");  // two bytes
  Tx("c", "xyz");    // two or more: the first two
  EXPECT_EQ(SendAndHear("abc\nd"), "Bxy\r\nd");
}

TEST_F(Translation, ReceivedBytesAreDroppedReplacedOrDoubled) {
  Rx("a", "");
  Rx("b", "B");
  Rx("\r", "\r\n");
  Arrive("abc\r");
  EXPECT_EQ(Read(10), "Bc\r\n");
}

TEST_F(Translation, ATwoByteReplacementIsReadWholeOrLeftFirstInTheRing) {
  Rx("\r", "<>");
  Arrive("ab\rc");
  std::string buffer = "...";
  int count = -1, status = 1;
  driver_.ReadString(kCom1, buffer, count, status);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(buffer, "ab.");
  EXPECT_EQ(RxCount(), 2);
  EXPECT_EQ(Read(3), "<>c");
}

TEST_F(Translation, DisablingKeepsTheTableAndEnablingUsesItAgain) {
  Tx("a", "A");
  int status = 1;
  driver_.DisableTxFilter(kCom1, status);
  EXPECT_EQ(SendAndHear("a"), "a");
  driver_.EnableTxFilter(kCom1, status);
  EXPECT_EQ(SendAndHear("a"), "A");
  Tx("a", "", 0);  // back to passing unchanged
  EXPECT_EQ(SendAndHear("a"), "a");
  Tx("a", "A");
  driver_.ClearFilters(kCom1, status);
  driver_.EnableTxFilter(kCom1, status);  // nothing left to translate with
  EXPECT_EQ(SendAndHear("a"), "a");
}

TEST_F(Translation, TheFreeSpaceTestCountsTheTextAsGiven) {
  Hold();
  Tx("x", "");
  ASSERT_EQ(Send(std::string(2040, 'a')), 0);
  // Nine bytes given, one after dropping: still too many for the eight free.
  EXPECT_EQ(Send("xxxxxxxxy"), serial::status::kNoRoom);
  EXPECT_EQ(Send("xxxxxxxy"), 0);
  EXPECT_EQ(Pending(), 2041);
}

TEST_F(Translation, DoubledBytesThatWouldOverflowTheRingAreRefusedWhole) {
  Hold();
  Tx("\n", "\r\n");
  ASSERT_EQ(Send(std::string(2040, 'a')), 0);
  // Eight bytes fit as given, but five of them double: thirteen do not fit.
  EXPECT_EQ(Send("\n\n\n\n\nabc"), serial::status::kNoRoom);
  EXPECT_EQ(Pending(), 2040);
  EXPECT_EQ(Send("\n\n\n\n"), 0);
  EXPECT_EQ(Pending(), 2048);
  // Nothing overwrote what was queued first.
  line_->SetModemInputs(pc::uart::kCts);
  ASSERT_TRUE(RunUntil([&] { return line_->Transmitted().size() == 2048; }));
  EXPECT_EQ(line_->Transmitted(), std::string(2040, 'a') + "\r\n\r\n\r\n\r\n");
}

}  // namespace
