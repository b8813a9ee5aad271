#include "loran/file_exists.h"

#include <gtest/gtest.h>

#include "pc/dos_codes.h"
#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::TempDir;

TEST(FileExists, FindsFilesButNotFoldersOrBadPaths) {
  TempDir dir;
  dir.Write("data/VXAZL.DAT", "x");
  dir.Write("data/sub/inner.txt", "x");
  auto machine = MakeMachine();
  machine->dos().MapDrive('D', (dir.path() / "data").string());
  loran::FileProbe probe(*machine);
  EXPECT_EQ(probe.FileExists("D:vxazl.dat"), -1);
  EXPECT_EQ(probe.FileExists("D:\\VXAZL.DAT"), -1);
  EXPECT_EQ(probe.FileExists("D:missing.dat"), 0);
  EXPECT_EQ(probe.FileExists("D:sub"), 0);
  EXPECT_EQ(probe.FileExists(""), 0);
  std::string folders;
  for (int i = 0; i < 6; ++i) folders += "abcdefgh/";
  dir.Write("data/" + folders + "abc.dat", "x");
  dir.Write("data/" + folders + "abcd.dat", "x");
  std::string deep = "D:\\";
  for (int i = 0; i < 6; ++i) deep += "abcdefgh\\";
  ASSERT_EQ((deep + "abc.dat").size(), 64u);
  EXPECT_EQ(probe.FileExists(deep + "abc.dat"), -1);
  EXPECT_EQ(probe.FileExists(deep + "abcd.dat"), 0);  // longer than DOS takes
}

TEST(FileExists, AnEmptyDriveFailsWithoutThePromptAndTheHandlerComesBack) {
  auto machine = MakeMachine();
  int calls = 0;
  pc::FarPointer program_handler = machine->interrupts().Install([&](pc::Registers& r) {
    ++calls;
    r.set_al(pc::critical_action::kRetry);  // would ask the pilot
  });
  machine->dos().SetVector(pc::int_no::kCriticalError, program_handler);
  pc::FarPointer dta = machine->dos().Dta();
  loran::FileProbe probe(*machine);
  EXPECT_EQ(probe.FileExists("A:VXAZL.DAT"), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(machine->dos().GetVector(pc::int_no::kCriticalError), program_handler);
  EXPECT_EQ(machine->dos().Dta(), dta);
}

}  // namespace
