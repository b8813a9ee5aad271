// The export on the real clock to the receiver simulator on a
// pseudo-terminal, reached as a user reaches it: serial.com1 = device:PATH.
#include <gtest/gtest.h>

#include <algorithm>

#include "export_fixture.h"
#include "loran/receiver_commands.h"
#include "pc/host/serial_lines.h"
#include "support/simulator_process.h"

namespace {

using testing_support::SimulatorProcess;

class LineExport : public loran_testing::ExportTest {
 protected:
  explicit LineExport(pc::Clock::Kind clock) : ExportTest(SIZE_MAX, clock) {}

  void Connect(const std::string& path) {
    std::string error, note;
    std::unique_ptr<pc::SerialLine> line = pc::host::MakeSerialLine("device:" + path, error, note);
    ASSERT_TRUE(line) << error;
    machine_->serial().Connect(1, std::move(line));
  }
  std::string File(const std::string& name) { return dir_.Read(name); }
  std::string In(const std::string& name) { return dir_.Str() + "/" + name; }

  testing_support::TempDir dir_;
};

class PtyExport : public LineExport {
 protected:
  PtyExport() : LineExport(pc::Clock::Kind::kReal) {}
};

// A scripted session: the virtual clock, with a real line behind the port.
class VirtualClockPtyExport : public LineExport {
 protected:
  VirtualClockPtyExport() : LineExport(pc::Clock::Kind::kVirtual) {}
};

constexpr const char* kExampleCommands =
    "SDSPL,3405.12,N,11824.50,W,001\nSDSPL,3400.90,N,11827.10,W,002\n"
    "SDSPL,3356.00,N,11825.90,W,003\nSDSRT,1,03,01,00,00,00,00,00,00,00\nSDSEM,02\n";

TEST_F(PtyExport, TheExampleReachesTheSimulatorByteForByte) {
  SimulatorProcess rxsim(
      {"--raw", In("wire"), "--log", In("commands"), "--link", In("longranger")});
  ASSERT_FALSE(rxsim.path().empty());
  SetPoints(loran_testing::ExamplePoints());
  SetRoute(1, {1, 3});
  Connect(In("longranger"));
  Export("N");
  EXPECT_EQ(File("wire"),
            "$SDSPL,3405.12,N,11824.50,W,001\r$SDSPL,3400.90,N,11827.10,W,002\r"
            "$SDSPL,3356.00,N,11825.90,W,003\r$SDSRT,1,03,01,00,00,00,00,00,00,00\r$SDSEM,02\r");
  EXPECT_EQ(File("commands"),
            "SDSPL,3405.12,N,11824.50,W,001\nSDSPL,3400.90,N,11827.10,W,002\n"
            "SDSPL,3356.00,N,11825.90,W,003\nSDSRT,1,03,01,00,00,00,00,00,00,00\nSDSEM,02\n");
  // No wrong echo, no failure.
  EXPECT_TRUE(machine_->speaker().Tones().empty());
}

TEST_F(PtyExport, NinetyNinePointsAndNineRoutesAreRecordedWhole) {
  // The simulator answers faster than 4800 baud to keep the test short; the
  // program's side still runs at 4800.
  SimulatorProcess rxsim({"--baud", "115200", "--log", In("commands")});
  ASSERT_FALSE(rxsim.path().empty());
  SetManyPoints(99);
  std::string expected;
  for (int i = 1; i <= 99; ++i) {
    std::string command;
    const auto& texts = ws_->RouteText[static_cast<size_t>(i)];
    ASSERT_EQ(loran::WaypointCommand(i, texts[2], texts[3], command), "");
    expected += command.substr(0, command.size() - 1) + "\n";
  }
  for (int r = 1; r <= 9; ++r) {
    SetRoute(r, {r, 10 + r, 90 + r, 0, 50});
    expected += "SDSRT," + std::to_string(r) + ",0" + std::to_string(r) + "," +
                std::to_string(10 + r) + "," + std::to_string(90 + r) + ",50,00,00,00,00,00\n";
  }
  expected += "SDSEM,99\n";
  Connect(rxsim.path());
  Export("N");
  EXPECT_EQ(File("commands"), expected);
  EXPECT_TRUE(machine_->speaker().Tones().empty());
}

// The port is taken for each exchange and given back after it, so a
// simulator that is started again under the same name is reached by the
// next export of the same session.
TEST_F(PtyExport, ASimulatorStartedAgainGetsTheNextExportWhole) {
  SetPoints(loran_testing::ExamplePoints());
  SetRoute(1, {1, 3});
  Connect(In("longranger"));
  {
    SimulatorProcess rxsim({"--log", In("first"), "--link", In("longranger")});
    ASSERT_FALSE(rxsim.path().empty());
    Export("N");
  }
  SimulatorProcess rxsim({"--log", In("second"), "--link", In("longranger")});
  ASSERT_FALSE(rxsim.path().empty());
  Export("N");
  EXPECT_EQ(File("first"), kExampleCommands);
  EXPECT_EQ(File("second"), kExampleCommands);
  EXPECT_TRUE(machine_->speaker().Tones().empty());
}

// A device that is not there is a line that never answers: the export fails
// as with a silent receiver and says why under the message; once the device
// is there the next export goes through, on the virtual clock too.
TEST_F(VirtualClockPtyExport, AMissingDeviceFailsWithAHintAndIsTakenOnceItIsThere) {
  SetPoints(loran_testing::ExamplePoints());
  SetRoute(1, {1, 3});
  Connect(In("longranger"));
  Export("N");
  EXPECT_EQ(BoxText(9), At(20, "Communications error - Attn Char ( 1 )"));
  std::string hint = "COM1: cannot open " + In("longranger") + ": No such file or directory";
  // Under the message where it fits, else as far left as it must; one too
  // long for a row goes on below it, nothing of it lost.
  if (hint.size() <= 67) {
    EXPECT_EQ(BoxText(10), At(std::clamp(74 - static_cast<int>(hint.size()), 7, 20), hint));
  } else {
    std::string first = BoxText(10), second = BoxText(11);
    EXPECT_EQ(first, At(7, hint.substr(0, first.size() - 1)));
    EXPECT_EQ(first.substr(1) + " " + second.substr(std::min<size_t>(1, second.size())), hint);
  }
  EXPECT_EQ(machine_->video().Char(9, 74), 179);  // the frame stays whole
  EXPECT_EQ(machine_->video().Char(10, 74), 179);

  SimulatorProcess rxsim({"--log", In("commands"), "--link", In("longranger")});
  ASSERT_FALSE(rxsim.path().empty());
  size_t tones = machine_->speaker().Tones().size();
  Export("N");
  EXPECT_EQ(File("commands"), kExampleCommands);
  EXPECT_EQ(machine_->speaker().Tones().size(), tones);  // no wrong echo, no failure
}

}  // namespace
