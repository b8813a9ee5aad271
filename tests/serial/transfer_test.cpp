#include <gtest/gtest.h>

#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

class Transfer : public SerialTest {
 protected:
  void SetUp() override { Open(); }
  // Lets the far end's queue arrive.
  void Deliver() {
    ASSERT_TRUE(RunUntil([&] { return line_->Pending() == 0; }));
    Poll(2);
  }
};

TEST_F(Transfer, SendsTheTextAtTheLineRate) {
  ASSERT_EQ(Send("SDSPL,"), 0);
  ASSERT_TRUE(RunUntil([&] { return line_->Transmitted().size() == 6; }));
  EXPECT_EQ(line_->Transmitted(), "SDSPL,");
  // Six characters of ten bits at 4800 baud: about 12.5 ms.
  EXPECT_GE(machine_->clock().NowMicros(), 5 * 2083);
  int sent = -1, pending = -1, status = 1;
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(sent, 6);
  EXPECT_EQ(pending, 0);
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(sent, 0);
}

TEST_F(Transfer, AnEmptyTextDoesNothing) {
  EXPECT_EQ(Send(""), 0);
  RunMicros(5000);
  EXPECT_EQ(line_->Transmitted(), "");
}

TEST_F(Transfer, ATextLongerThanTheFreeSpaceIsRefusedWhole) {
  line_->SetModemInputs(0);  // CTS off: nothing leaves the ring
  int status = 1;
  driver_.EnableCtsFlow(kCom1, status);
  ASSERT_EQ(Send(std::string(2000, 'a')), 0);
  EXPECT_EQ(Send(std::string(49, 'b')), serial::status::kNoRoom);
  int sent = -1, pending = -1;
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(pending, 2000);
  EXPECT_EQ(Send(std::string(48, 'c')), 0);  // exactly full
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(pending, 2048);
  EXPECT_EQ(Send("d"), serial::status::kNoRoom);
}

TEST_F(Transfer, ReadingAnEmptyRingGivesNothing) {
  std::string buffer = "keep";
  int count = -1, status = 1;
  driver_.ReadString(kCom1, buffer, count, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(buffer, "keep");
}

TEST_F(Transfer, AReadTakesWhatFitsAndLeavesTheRest) {
  line_->Send("ABCDEFG");
  Deliver();
  EXPECT_EQ(RxCount(), 7);
  std::string buffer = "xyz";
  int count = -1, status = 1;
  driver_.ReadString(kCom1, buffer, count, status);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(buffer, "ABC");
  EXPECT_EQ(RxCount(), 4);
  EXPECT_EQ(Read(10), "DEFG");
}

TEST_F(Transfer, TheByteAfterAFullRingIsDroppedAndCountedAsAnOverrun) {
  std::string bytes;
  for (int i = 0; i < 2049; ++i) bytes.push_back(static_cast<char>('A' + i % 26));
  line_->Send(bytes);
  Deliver();
  EXPECT_EQ(RxCount(), 2048);
  int breaks, framing, parity, overruns, status;
  driver_.GetLineErrors(kCom1, breaks, framing, parity, overruns, status);
  EXPECT_EQ(overruns, 1);
  std::string got = Read(4096);
  EXPECT_EQ(got, bytes.substr(0, 2048));
  // The ring wraps on.
  line_->Send("wrap");
  Deliver();
  EXPECT_EQ(Read(10), "wrap");
}

TEST_F(Transfer, RingsWrapAroundInBothDirections) {
  std::string all_sent, all_received;
  for (int round = 0; round < 5; ++round) {
    std::string text(900, static_cast<char>('a' + round));
    ASSERT_EQ(Send(text), 0);
    all_sent += text;
    line_->Send(text);
    ASSERT_TRUE(RunUntil([&] { return RxCount() == 900; }));
    all_received += Read(900);
  }
  ASSERT_TRUE(RunUntil([&] { return line_->Transmitted().size() == all_sent.size(); }));
  EXPECT_EQ(line_->Transmitted(), all_sent);
  EXPECT_EQ(all_received, all_sent);
}

TEST_F(Transfer, FindRxCharCountsFromTheOldestWaitingByte) {
  line_->Send("ABCABC");
  Deliver();
  Read(2);  // "AB" gone: waiting "CABC"
  int position = -1, status = 1;
  driver_.FindRxChar(kCom1, 'C', position, status);
  EXPECT_EQ(position, 1);
  driver_.FindRxChar(kCom1, 'B', position, status);
  EXPECT_EQ(position, 3);
  driver_.FindRxChar(kCom1, 'Z', position, status);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(status, 0);
}

TEST_F(Transfer, FlushingEmptiesOneRing) {
  line_->Send("old");
  Deliver();
  line_->SetModemInputs(0);
  int status = 1;
  driver_.EnableCtsFlow(kCom1, status);
  ASSERT_EQ(Send("held"), 0);
  driver_.FlushRxBuffer(kCom1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RxCount(), 0);
  int sent, pending;
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(pending, 4);
  driver_.FlushTxBuffer(kCom1, status);
  driver_.GetTxCounts(kCom1, sent, pending, status);
  EXPECT_EQ(pending, 0);
  line_->SetModemInputs(pc::uart::kCts);
  RunTicks(2);
  EXPECT_EQ(line_->Transmitted(), "");
}

TEST_F(Transfer, MemoryBlocksGoAndComeLikeStrings) {
  pc::FarPointer block = machine_->Allocate(64);
  std::string text = "N42W071";
  for (size_t i = 0; i < text.size(); ++i)
    machine_->memory().Write8(block.segment, static_cast<uint16_t>(block.offset + i),
                              static_cast<uint8_t>(text[i]));
  int status = 1;
  driver_.SendFromMemory(kCom1, block.segment, block.offset, 7, status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(RunUntil([&] { return line_->Transmitted() == text; }));

  line_->Send("reply");
  Deliver();
  int count = -1;
  driver_.ReadToMemory(kCom1, 3, block.segment, block.offset + 32, count, status);
  EXPECT_EQ(count, 3);
  std::string got;
  for (uint16_t i = 0; i < 3; ++i)
    got.push_back(
        static_cast<char>(machine_->memory().Read8(block.segment, block.offset + 32 + i)));
  EXPECT_EQ(got, "rep");
  EXPECT_EQ(RxCount(), 2);
}

TEST(BufferSplit, DividesTheRingSpaceAnew) {
  struct Case {
    int rx_size;
    int status;
  };
  for (Case c : {Case{128, 0}, Case{3968, 0}, Case{2048, 0}, Case{127, serial::status::kBadSplit},
                 Case{3969, serial::status::kBadSplit}, Case{4096, serial::status::kBadSplit},
                 Case{-1, serial::status::kBadSplit}}) {
    SCOPED_TRACE(c.rx_size);
    auto machine = testing_support::MakeMachine();
    auto line = std::make_unique<pc::ScriptedLine>(machine->clock());
    pc::ScriptedLine* far_end = line.get();
    machine->serial().Connect(1, std::move(line));
    serial::SerialDriver driver(*machine);
    int status = 1;
    driver.MakeBuffers(1, status);
    driver.SetBufferSplit(1, c.rx_size, status);
    EXPECT_EQ(status, c.status);
    driver.OpenPort(1, -1152, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
    int rx_size = c.status == 0 ? c.rx_size : 2048;
    int tx_size = 4096 - rx_size;
    // The transmit ring holds exactly its size.
    far_end->SetModemInputs(0);
    driver.EnableCtsFlow(1, status);
    driver.SendString(1, std::string(static_cast<size_t>(tx_size), 't'), status);
    EXPECT_EQ(status, 0);
    driver.SendString(1, "t", status);
    EXPECT_EQ(status, serial::status::kNoRoom);
    // The receive ring holds exactly its size.
    far_end->Send(std::string(static_cast<size_t>(rx_size) + 1, 'r'));
    while (far_end->Pending() > 0) machine->Poll();
    machine->Poll();
    int count = -1;
    driver.GetRxCount(1, count, status);
    EXPECT_EQ(count, rx_size);
  }
}

TEST(BufferSplit, EmptiesBothRings) {
  auto machine = testing_support::MakeMachine();
  auto line = std::make_unique<pc::ScriptedLine>(machine->clock());
  pc::ScriptedLine* far_end = line.get();
  machine->serial().Connect(1, std::move(line));
  serial::SerialDriver driver(*machine);
  int status = 1, count = -1;
  driver.MakeBuffers(1, status);
  driver.OpenPort(1, 9600, 0, 1, 8, status);
  far_end->Send("xyz");
  while (far_end->Pending() > 0) machine->Poll();
  machine->Poll();
  driver.SetBufferSplit(1, 1024, status);
  EXPECT_EQ(status, 0);
  driver.GetRxCount(1, count, status);
  EXPECT_EQ(count, 0);
}

}  // namespace
