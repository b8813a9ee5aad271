#include "pc/dos.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::TempDir;

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("data/VXWRND.DAT", "waypoints");
    dir_.Write("data/Sub/lines.txt", "one\r\ntwo\r\n\r\nlast");
    machine_->dos().MapDrive('D', (dir_.path() / "data").string());
  }
  TempDir dir_;
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
};

TEST_F(DosTest, NamesAreFoundWithoutCaseAndDotDotStaysOnTheDrive) {
  int error = -1;
  for (const char* path : {"D:vxwrnd.dat", "d:\\VxWrNd.Dat", "D:\\sub\\..\\..\\..\\vxwrnd.dat"}) {
    std::optional<pc::DosFile> file = machine_->dos().Open(path, pc::Dos::OpenMode::kRead, error);
    ASSERT_TRUE(file) << path;
    EXPECT_EQ(file->Read(100), "waypoints");
  }
  EXPECT_FALSE(machine_->dos().Open("D:missing.dat", pc::Dos::OpenMode::kRead, error));
  EXPECT_EQ(error, pc::dos_error::kFileNotFound);
  EXPECT_FALSE(machine_->dos().Open("D:\\nofolder\\x.dat", pc::Dos::OpenMode::kRead, error));
  EXPECT_EQ(error, pc::dos_error::kPathNotFound);
}

TEST_F(DosTest, LinesEndInCrLf) {
  int error = 0;
  std::optional<pc::DosFile> file =
      machine_->dos().Open("D:\\SUB\\LINES.TXT", pc::Dos::OpenMode::kRead, error);
  ASSERT_TRUE(file);
  std::vector<std::string> lines;
  std::string line;
  while (file->ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST_F(DosTest, AnUnmappedDriveFailsThroughTheCriticalErrorHandler) {
  int calls = 0;
  uint16_t device_error = 0xFFFF;
  pc::FarPointer handler = machine_->interrupts().Install([&](pc::Registers& r) {
    ++calls;
    device_error = r.di;
    r.set_al(pc::critical_action::kFail);
  });
  machine_->dos().SetVector(pc::int_no::kCriticalError, handler);
  int error = 0;
  EXPECT_FALSE(machine_->dos().Open("A:file.dat", pc::Dos::OpenMode::kRead, error));
  EXPECT_EQ(error, pc::dos_error::kFailOnInt24);
  EXPECT_EQ(machine_->dos().FindFirst("Q:*.*", 0), pc::dos_error::kFailOnInt24);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(device_error, pc::critical_error::kDriveNotReady);
}

TEST_F(DosTest, FindFirstAndNextWalkTheMatchesThroughTheTransferArea) {
  dir_.Write("data/vxva.dat", "");
  dir_.Write("data/vxvarl.dat", "");
  pc::Dos& dos = machine_->dos();
  pc::FarPointer area = machine_->Allocate(pc::dta::kSize);
  dos.SetDta(area);
  auto found_name = [&] {
    std::string name;
    for (uint16_t i = 0; i < 13; ++i) {
      uint8_t c = machine_->memory().Read8(area.segment, static_cast<uint16_t>(pc::dta::kName + i));
      if (c == 0) break;
      name += static_cast<char>(c);
    }
    return name;
  };
  ASSERT_EQ(dos.FindFirst("D:\\VXVA*.DAT", 0), 0);
  EXPECT_EQ(found_name(), "VXVA.DAT");
  ASSERT_EQ(dos.FindNext(), 0);
  EXPECT_EQ(found_name(), "VXVARL.DAT");
  EXPECT_EQ(dos.FindNext(), pc::dos_error::kNoMoreFiles);
  EXPECT_EQ(dos.FindFirst("D:nothing.*", 0), pc::dos_error::kFileNotFound);
  // Folders only when asked for.
  EXPECT_EQ(dos.FindFirst("D:SUB", 0), pc::dos_error::kFileNotFound);
  EXPECT_EQ(dos.FindFirst("D:SUB", pc::file_attr::kDirectory), 0);
}

// Load and execute starts a sibling program; its end comes back through
// INT 21h, where a hook sees it as the child's and not the program's own.
TEST_F(DosTest, LoadAndExecuteRunsASiblingWhoseEndPassesThroughInt21h) {
  pc::Interrupts& ints = machine_->interrupts();
  pc::FarPointer dos = ints.Vector(pc::int_no::kDos);
  std::vector<uint8_t> seen;
  ints.SetVector(pc::int_no::kDos, ints.Install([&](pc::Registers& r) {
    seen.push_back(r.ah());
    ints.CallAt(dos, r);
  }));
  pc::Registers r = testing_support::DosExec(*machine_, "C:\\VX\\VXAWS.EXE", " --no-such-option");
  EXPECT_FALSE(r.carry);
  EXPECT_EQ(seen, (std::vector<uint8_t>{pc::dos_fn::kExec, pc::dos_fn::kTerminate}));
  EXPECT_FALSE(machine_->dos().TerminatedWith());
  EXPECT_EQ(machine_->dos().RunningChildren(), 0);
  pc::Registers code;
  code.set_ah(pc::dos_fn::kGetReturnCode);
  ints.Call(pc::int_no::kDos, code);
  EXPECT_EQ(code.al(), 2);  // the usage error of the child

  r = testing_support::DosExec(*machine_, "NOSUCH.EXE", "");
  EXPECT_TRUE(r.carry);
  EXPECT_EQ(r.ax, pc::dos_error::kFileNotFound);
}

TEST_F(DosTest, Int20hEndsTheProgram) {
  pc::Registers r;
  machine_->interrupts().Call(pc::int_no::kTerminate, r);
  EXPECT_EQ(machine_->dos().TerminatedWith(), 0);
}

}  // namespace
