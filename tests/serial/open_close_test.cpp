#include <gtest/gtest.h>

#include "pc/dos_codes.h"
#include "pc/pic_8259.h"
#include "pc/uart_registers.h"
#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;
namespace uart = pc::uart;

constexpr uint16_t kCom1Base = 0x3F8;
constexpr uint8_t kCom1Vector = 0x0C;
constexpr uint8_t kCom1MaskBit = 0x10;
constexpr uint8_t kDriverVectors[] = {pc::int_no::kUserTick, pc::int_no::kTerminate,
                                      pc::int_no::kDos, pc::int_no::kDosIdle, kCom1Vector};

class OpenClose : public SerialTest {
 protected:
  // Another program left COM1 at 2400 baud, 7 data bits, even parity.
  void LeaveUartAt2400SevenEven() {
    machine_->Out(kCom1Base + uart::kLineControl, uart::kDlab);
    machine_->Out(kCom1Base + uart::kDivisorLow, 48);
    machine_->Out(kCom1Base + uart::kDivisorHigh, 0);
    machine_->Out(kCom1Base + uart::kLineControl, 0x1A);
  }
  std::vector<pc::FarPointer> Vectors() {
    std::vector<pc::FarPointer> v;
    for (uint8_t n : kDriverVectors) v.push_back(machine_->interrupts().Vector(n));
    return v;
  }
  uint8_t Mask() { return machine_->pic().Mask(); }
};

// A line backed by a host buffer: its bytes wait until the UART can take them.
class BufferedLine : public pc::SerialLine {
 public:
  explicit BufferedLine(std::string bytes) : bytes_(std::move(bytes)) {}
  void Configure(const pc::LineSettings&) override {}
  void SetModemControl(bool, bool) override {}
  void Transmit(uint8_t, int64_t) override {}
  std::optional<pc::LineEvent> Receive(int64_t, bool receiver_free) override {
    if (!receiver_free || bytes_.empty()) return std::nullopt;
    pc::LineEvent event{static_cast<uint8_t>(bytes_[0]), 0};
    bytes_.erase(0, 1);
    return event;
  }
  uint8_t ModemInputs(int64_t) override { return 0; }

 private:
  std::string bytes_;
};

TEST_F(OpenClose, OpenProgramsTheUartAndTakesTheInterrupts) {
  std::vector<pc::FarPointer> before = Vectors();
  Open();
  EXPECT_EQ(line_->Settings().Baud(), 4800);
  EXPECT_EQ(line_->Settings().divisor, 24);
  EXPECT_EQ(line_->Settings().data_bits, 8);
  EXPECT_EQ(line_->Settings().parity, pc::Parity::kNone);
  EXPECT_EQ(line_->Settings().stop_bits, 1);
  EXPECT_TRUE(line_->Dtr());
  EXPECT_TRUE(line_->Rts());
  EXPECT_EQ(machine_->In(kCom1Base + uart::kModemControl) & 0x0B, 0x0B);
  EXPECT_EQ(machine_->In(kCom1Base + uart::kInterruptEnable), 0x0F);
  EXPECT_EQ(Mask() & kCom1MaskBit, 0);
  std::vector<pc::FarPointer> after = Vectors();
  for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "vector " << i;
}

TEST_F(OpenClose, CloseGivesBackTheUartTheMaskAndThePortVectorOnly) {
  LeaveUartAt2400SevenEven();
  pc::LineSettings original = line_->Settings();
  uint8_t mask = Mask();
  std::vector<pc::FarPointer> before = Vectors();
  Open();
  int status = 1;
  driver_.ClosePort(kCom1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(line_->Settings(), original);
  EXPECT_EQ(line_->Settings().Baud(), 2400);
  EXPECT_FALSE(line_->Dtr());
  EXPECT_EQ(machine_->In(kCom1Base + uart::kInterruptEnable), 0);
  EXPECT_EQ(Mask(), mask);
  std::vector<pc::FarPointer> after = Vectors();
  EXPECT_EQ(after.back(), before.back());  // the port's own vector
  for (size_t i = 0; i + 1 < after.size(); ++i)
    EXPECT_NE(after[i], before[i]);  // DOS and timer stay
  // Closed: operations that need an open port refuse.
  EXPECT_EQ(Send("x"), serial::status::kNotOpen);
}

TEST_F(OpenClose, ClosingAClosedPortDoesNothingAndReportsZero) {
  int status = 1;
  driver_.ClosePort(kCom1, status);
  EXPECT_EQ(status, 0);
  driver_.ClosePort(kCom2, status);
  EXPECT_EQ(status, 0);
  driver_.ClosePort(3, status);
  EXPECT_EQ(status, serial::status::kBadPort);
}

struct OpenCase {
  const char* what;
  int port, baud, parity, stop_bits, data_bits;
  int status;
};

class OpenRefusals : public OpenClose, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenRefusals, LeaveThePortClosedAndTheMachineAsItWas) {
  const OpenCase& c = GetParam();
  int status = 1;
  driver_.MakeBuffers(kCom1, status);
  driver_.MakeBuffers(kCom2, status);
  std::vector<pc::FarPointer> before = Vectors();
  pc::LineSettings settings = line_->Settings();
  uint8_t mask = Mask();
  driver_.OpenPort(c.port, c.baud, c.parity, c.stop_bits, c.data_bits, status);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(Vectors(), before);
  EXPECT_EQ(line_->Settings(), settings);
  EXPECT_EQ(Mask(), mask);
  EXPECT_EQ(Send("x", kCom1), serial::status::kNotOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, OpenRefusals,
    ::testing::Values(OpenCase{"port 0", 0, 4800, 0, 1, 8, serial::status::kBadPort},
                      OpenCase{"port 3", 3, 4800, 0, 1, 8, serial::status::kBadPort},
                      OpenCase{"COM2 not fitted", 2, 4800, 0, 1, 8, serial::status::kBadPort},
                      OpenCase{"baud", 1, 4801, 0, 1, 8, serial::status::kBadBaud},
                      OpenCase{"baud before parity", 1, 38400, 9, 1, 8, serial::status::kBadBaud},
                      OpenCase{"parity", 1, 4800, 5, 1, 8, serial::status::kBadParity},
                      OpenCase{"negative parity", 1, 4800, -1, 1, 8, serial::status::kBadParity},
                      OpenCase{"stop bits", 1, 4800, 0, 3, 8, serial::status::kBadStopBits},
                      OpenCase{"data bits", 1, 4800, 0, 1, 4, serial::status::kBadDataBits}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(OpenClose, OpenBeforeMakeBuffersIsRefused) {
  int status = 1;
  driver_.OpenPort(kCom1, 4800, 0, 1, 8, status);
  EXPECT_EQ(status, serial::status::kNoBuffers);
  EXPECT_EQ(Mask() & kCom1MaskBit, kCom1MaskBit);
}

TEST_F(OpenClose, MakeBuffersOnAnOpenPortIsRefused) {
  Open();
  ASSERT_EQ(Send("AB"), 0);
  int status = 1;
  driver_.MakeBuffers(kCom1, status);
  EXPECT_EQ(status, serial::status::kBadPort);
  RunMicros(10000);
  EXPECT_EQ(line_->Transmitted(), "AB");  // the rings were left alone
}

TEST_F(OpenClose, NoUartAtTheBaseAddressIsRefused) {
  // COM2's word names a port where nothing answers.
  machine_->memory().Write16(pc::bda::kSegment, pc::bda::kComBase + 2, 0x3E8);
  int status = 1;
  driver_.MakeBuffers(kCom2, status);
  driver_.OpenPort(kCom2, 4800, 0, 1, 8, status);
  EXPECT_EQ(status, serial::status::kNoUart);
}

TEST_F(OpenClose, AfterRestoreVectorsAnOpenWorksAsTheFirstTime) {
  std::vector<pc::FarPointer> original = Vectors();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Open();
    EXPECT_NE(machine_->interrupts().Vector(kCom1Vector), original.back());
    ASSERT_EQ(Send("ping"), 0);
    line_->Send("pong");
    ASSERT_TRUE(RunUntil([&] { return RxCount() == 4 && line_->Transmitted().size() == 4; }));
    EXPECT_EQ(Read(10), "pong");
    EXPECT_EQ(line_->TakeTransmitted(), "ping");
    int status = 1;
    driver_.ClosePort(kCom1, status);
    driver_.RestoreVectors();
    EXPECT_EQ(Vectors(), original);
  }
}

TEST_F(OpenClose, OpeningAnOpenPortAgainKeepsWhatCloseMustPutBack) {
  LeaveUartAt2400SevenEven();
  pc::LineSettings original = line_->Settings();
  Open(4800);
  int status = 1;
  driver_.OpenPort(kCom1, 9600, 0, 1, 8, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(line_->Settings().Baud(), 9600);
  driver_.ClosePort(kCom1, status);
  EXPECT_EQ(line_->Settings(), original);
}

// What waited before the open is not the receiver's answer: the open reads
// it away, byte after byte, until the UART has nothing more to report.
TEST_F(OpenClose, OpenDrainsEverythingThatWasWaiting) {
  machine_->serial().Connect(kCom2, std::make_unique<BufferedLine>("stale bytes"));
  Open(4800, kCom2);
  RunMicros(50000);
  EXPECT_EQ(RxCount(kCom2), 0);
}

// The vectors a run found are the ones it gives back, however often the
// port was closed and opened again on the way.
TEST_F(OpenClose, ReopeningWithoutRestoreVectorsKeepsTheFirstSavedVectors) {
  std::vector<pc::FarPointer> original = Vectors();
  int64_t ticks = machine_->clock().Ticks();
  for (int round = 0; round < 2; ++round) {
    Open();
    int status = 1;
    driver_.ClosePort(kCom1, status);
  }
  driver_.RestoreVectors();
  ASSERT_EQ(Vectors(), original);  // else the tick handler would call itself
  RunTicks(3);                     // the BIOS tick still reaches its handlers
  EXPECT_GE(machine_->clock().Ticks(), ticks + 3);
}

}  // namespace
