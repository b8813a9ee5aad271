#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "pc/host/device_line.h"
#include "pc/host/pty_line.h"
#include "pc/host/serial_device.h"
#include "pc/host/serial_lines.h"
#include "pc/uart_registers.h"
#include "support/test_machine.h"

namespace {

namespace uart = pc::uart;
using pc::host::DecodeMarked;

struct MarkCase {
  std::vector<uint8_t> raw;
  bool parity_checked;
  std::optional<pc::LineEvent> event;
  size_t left;
};

TEST(DecodeMarked, TurnsMarksIntoLineEvents) {
  using E = pc::LineEvent;
  for (const MarkCase& c :
       std::vector<MarkCase>{{{0x41, 0x42}, false, E{0x41, 0}, 1},
                             {{0xFF, 0xFF, 0x41}, false, E{0xFF, 0}, 1},
                             {{0xFF, 0x00, 0x00}, false, E{0x00, uart::kBreakInterrupt}, 0},
                             {{0xFF, 0x00, 0x41}, true, E{0x41, uart::kParityError}, 0},
                             {{0xFF, 0x00, 0x41}, false, E{0x41, uart::kFramingError}, 0},
                             {{0xFF}, false, std::nullopt, 1},  // the rest is still to come
                             {{0xFF, 0x00}, false, std::nullopt, 2},
                             {{0xFF, 0x41}, false, E{0xFF, 0}, 1},  // not a mark
                             {{}, false, std::nullopt, 0}}) {
    std::deque<uint8_t> raw(c.raw.begin(), c.raw.end());
    std::optional<pc::LineEvent> event = DecodeMarked(raw, c.parity_checked);
    EXPECT_EQ(event.has_value(), c.event.has_value());
    if (event && c.event) {
      EXPECT_EQ(event->byte, c.event->byte);
      EXPECT_EQ(event->errors, c.event->errors);
    }
    EXPECT_EQ(raw.size(), c.left);
  }
}

TEST(SerialLineSetting, NamesNothingADeviceOrAPseudoTerminal) {
  std::string error, note;
  EXPECT_EQ(pc::host::MakeSerialLine("none", error, note), nullptr);
  EXPECT_EQ(error, "");
  EXPECT_EQ(pc::host::MakeSerialLine("modem", error, note), nullptr);
  EXPECT_NE(error.find("device:PATH"), std::string::npos);
  // A device is only named at start; it is looked for when the port opens.
  EXPECT_NE(pc::host::MakeSerialLine("device:/nonexistent/ttyS9", error, note), nullptr);
  EXPECT_EQ(error, "");
  EXPECT_NE(pc::host::MakeSerialLine("pty", error, note), nullptr);
  EXPECT_EQ(error, "");
  EXPECT_NE(note.find("/dev/"), std::string::npos);
}

TEST(PtyLine, ALinkNamesThePeerSideWhileTheLineLives) {
  testing_support::TempDir dir;
  std::string link = dir.Str() + "/com1";
  std::string error;
  {
    auto pty = pc::host::PtyLine::Open(link, error);
    ASSERT_TRUE(pty) << error;
    EXPECT_EQ(pty->PeerPath(), link);
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), pty->DevicePath());
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
  // A file that is not a link is never replaced.
  dir.Write("com2", "keep");
  EXPECT_FALSE(pc::host::PtyLine::Open(dir.Str() + "/com2", error));
  EXPECT_EQ(dir.Read("com2"), "keep");
}

// The peer side of a pseudo-terminal is a terminal device like any other,
// so the device line is tried on it, with the master as the far end.
TEST(SerialDevice, FollowsTheUartAndPassesMarkedBytes) {
  std::string error;
  auto far_end = pc::host::PtyLine::Open("", error);
  ASSERT_TRUE(far_end) << error;
  std::string path = far_end->DevicePath();
  auto device = pc::host::SerialDevice::Open(path, error);
  ASSERT_TRUE(device) << error;

  auto machine = testing_support::MakeMachine();
  machine->serial().Connect(1, std::move(device));
  machine->serial().Connect(2, std::move(far_end));
  constexpr uint16_t kCom1 = 0x3F8, kCom2 = 0x2F8;
  for (uint16_t base : {kCom1, kCom2}) {
    machine->Out(base + uart::kLineControl, uart::kDlab);
    machine->Out(base + uart::kDivisorLow, 24);
    machine->Out(base + uart::kDivisorHigh, 0);
    machine->Out(base + uart::kLineControl, 0x0E);  // 7 data bits, odd parity, 2 stop bits
  }
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::close(fd);
  // A pseudo-terminal keeps 8 data bits and no parity whatever it is told;
  // the rest shows what a real device gets.
  EXPECT_EQ(::cfgetospeed(&t), B4800);
  EXPECT_TRUE(t.c_cflag & PARODD);
  EXPECT_TRUE(t.c_cflag & CSTOPB);
  EXPECT_TRUE(t.c_iflag & PARMRK);
  EXPECT_TRUE(t.c_iflag & INPCK);

  // A byte FF from the far end comes through the marking whole.
  machine->Out(kCom2 + uart::kData, 0xFF);
  uint8_t got = 0;
  for (int i = 0; i < 200000 && !(machine->In(kCom1 + uart::kLineStatus) & uart::kDataReady); ++i)
    machine->Poll();
  got = machine->In(kCom1 + uart::kData);
  EXPECT_EQ(got, 0xFF);
  EXPECT_EQ(machine->In(kCom1 + uart::kModemStatus) & uart::kCts, uart::kCts);  // no lines: ready
}

// The device is the peer side of a pseudo-terminal, reached through a link
// that comes and goes as a receiver simulator's does.
class DeviceLineTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kCom1 = 0x3F8;

  void SetUp() override {
    auto line = std::make_unique<pc::host::DeviceLine>(link_);
    line_ = line.get();
    machine_->serial().Connect(1, std::move(line));
    machine_->Out(kCom1 + uart::kLineControl, uart::kDlab);
    machine_->Out(kCom1 + uart::kDivisorLow, 24);
    machine_->Out(kCom1 + uart::kDivisorHigh, 0);
    machine_->Out(kCom1 + uart::kLineControl, 0x03);
  }
  void SetDtr(bool on) {
    machine_->Out(kCom1 + uart::kModemControl, on ? uart::kDtr | uart::kRts | uart::kOut2 : 0);
  }
  // The far end, as a simulator makes it: the link names its peer side.
  std::unique_ptr<pc::host::PtyLine> FarEnd() {
    std::string error;
    auto far_end = pc::host::PtyLine::Open(link_, error);
    EXPECT_TRUE(far_end) << error;
    return far_end;
  }
  // Sends a byte from the program and reports what the far end read.
  std::string SendAndRead(pc::host::PtyLine& far_end, char c) {
    machine_->Out(kCom1 + uart::kData, static_cast<uint8_t>(c));
    std::string got;
    for (int i = 0; i < 1000 && got.empty(); ++i) {
      machine_->Poll();
      if (std::optional<pc::LineEvent> e = far_end.Receive(machine_->clock().NowMicros(), true))
        got += static_cast<char>(e->byte);
    }
    return got;
  }

  testing_support::TempDir dir_;
  std::string link_ = dir_.Str() + "/longranger";
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  pc::host::DeviceLine* line_ = nullptr;
};

TEST_F(DeviceLineTest, IsOpenOnlyWhileDtrIsRaised) {
  auto far_end = FarEnd();
  EXPECT_FALSE(line_->IsOpen());
  EXPECT_EQ(machine_->serial().Trouble(1), "");
  SetDtr(true);
  EXPECT_TRUE(line_->IsOpen());
  EXPECT_TRUE(machine_->serial().RealLineOpen());
  EXPECT_EQ(SendAndRead(*far_end, 'A'), "A");
  SetDtr(false);
  EXPECT_FALSE(line_->IsOpen());
  EXPECT_FALSE(machine_->serial().RealLineOpen());
}

TEST_F(DeviceLineTest, AMissingDeviceNeverAnswersAndIsTakenOnceItIsThere) {
  SetDtr(true);
  EXPECT_FALSE(line_->IsOpen());
  EXPECT_NE(machine_->serial().Trouble(1).find("COM1: cannot open " + link_), std::string::npos)
      << machine_->serial().Trouble(1);
  // Nothing is connected: no input line is on, and what is sent is lost.
  EXPECT_EQ(machine_->In(kCom1 + uart::kModemStatus) & uart::kModemLines, 0);
  machine_->Out(kCom1 + uart::kData, 'A');
  SetDtr(false);

  auto far_end = FarEnd();
  SetDtr(true);
  EXPECT_TRUE(line_->IsOpen());
  EXPECT_EQ(machine_->serial().Trouble(1), "");
  EXPECT_EQ(SendAndRead(*far_end, 'B'), "B");
  SetDtr(false);
}

TEST_F(DeviceLineTest, AFarEndMadeAgainIsReachedAtTheNextOpen) {
  {
    auto first = FarEnd();
    SetDtr(true);
    EXPECT_EQ(SendAndRead(*first, 'A'), "A");
    SetDtr(false);
  }
  auto second = FarEnd();
  SetDtr(true);
  EXPECT_EQ(SendAndRead(*second, 'B'), "B");
  SetDtr(false);
}

TEST(SerialPortsTrouble, APortNotSetUpSaysWhereToSetItUp) {
  auto machine = testing_support::MakeMachine();
  EXPECT_EQ(machine->serial().Trouble(2), "COM2 is not set up: see [serial] in vx.ini");
  EXPECT_EQ(machine->serial().Trouble(3), "");
}

}  // namespace
