#include "common/file_search.h"

#include <gtest/gtest.h>

#include "pc/dos_codes.h"
#include "support/test_machine.h"

namespace {

using testing_support::MakeMachine;
using testing_support::TempDir;

class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("disk2/vxwrnd.dat", "x");
    dir_.Write("disk2/vxvrnd.dat", "y");
    machine_->dos().MapDrive('D', (dir_.path() / "disk2").string());
    machine_->dos().MapDrive('E', (dir_.path() / "gone").string());  // folder missing
  }
  int Search(const std::string& path, int mode, std::string* name = nullptr) {
    uint16_t attribute = 0;
    std::string found(13, ' ');
    int result = -1;
    search_.SearchFile(path + '\0', attribute, found, mode, result);
    if (name) *name = found.substr(0, found.find('\0'));
    return result;
  }
  TempDir dir_;
  std::unique_ptr<pc::Machine> machine_ = MakeMachine();
  common::FileSearch search_{*machine_};
};

TEST_F(FileSearchTest, ResultCodes) {
  std::string name;
  EXPECT_EQ(Search("D:VXWRND.DAT", 1, &name), 0);
  EXPECT_EQ(name, "VXWRND.DAT");
  EXPECT_EQ(Search("D:vxaws.exe", 1), 256 + pc::dos_error::kFileNotFound);
  EXPECT_EQ(Search("D:vx*.dat", 1, &name), 0);
  EXPECT_EQ(Search("", 2, &name), 0);
  EXPECT_EQ(Search("", 2), 256 + pc::dos_error::kNoMoreFiles);
  EXPECT_EQ(Search("D:VXWRND.DAT", 3), common::FileSearch::kBadMode);
}

TEST_F(FileSearchTest, AnEmptyDriveGivesTheCriticalErrorCodeWithoutAPrompt) {
  EXPECT_EQ(Search("A:vxwrnd.dat", 1), pc::critical_error::kDriveNotReady);
  EXPECT_EQ(Search("E:vxwrnd.dat", 1), pc::critical_error::kDriveNotReady);
  // The record is cleared: the next failure is an ordinary one.
  EXPECT_EQ(Search("D:none.dat", 1), 256 + pc::dos_error::kFileNotFound);
}

TEST_F(FileSearchTest, PutsBackTheTransferAreaAndTheHandler) {
  pc::Dos& dos = machine_->dos();
  pc::FarPointer area_before = dos.Dta();
  pc::FarPointer handler_before = dos.GetVector(pc::int_no::kCriticalError);
  Search("A:x", 1);
  Search("D:vxwrnd.dat", 1);
  EXPECT_EQ(dos.Dta(), area_before);
  EXPECT_EQ(dos.GetVector(pc::int_no::kCriticalError), handler_before);
}

}  // namespace
