// One block, one owner: programs started together on the same block file
// never lose a save or report one falsely.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "common/worksheet_block.h"
#include "library_fixture.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::ProgramResult;
using testing_support::RunProgram;
using testing_support::TempDir;

class BlockOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    worksheet_testing::WriteSampleLibrary(dir_);
    dir_.Write("vx.ini", "[drives]\nD = data\n");
  }
  std::future<ProgramResult> Start(std::vector<std::string> args) {
    return std::async(std::launch::async,
                      [this, args] { return RunProgram("vxrt", args, dir_.Str()); });
  }
  std::string Rows() { return RunProgram("vxrt", {"show"}, dir_.Str()).out; }
  TempDir dir_;
};

TEST_F(BlockOwner, TwoCommandsAtOnceBothSaveAndNeitherIsLost) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA"}, dir_.Str()).exit_code, 0);
  for (int i = 0; i < 50; ++i) {
    // Two changes of different things: the file must hold both.
    auto a = Start({"set", "spacing=" + std::to_string(40 + i)});
    auto b = Start({"route", i % 2 ? "KSFO" : "KSEA", "KSFO"});
    ProgramResult ra = a.get(), rb = b.get();
    ASSERT_EQ(ra.exit_code, 0) << ra.out;
    ASSERT_EQ(rb.exit_code, 0) << rb.out;
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir_.Read("worksheet.blk"), error);
    ASSERT_TRUE(ws) << error;
    ASSERT_EQ(ws->VorSpacing, 40 + i) << "round " << i;
    ASSERT_EQ(ws->RouteCount, 2) << "round " << i;
    ASSERT_EQ(ws->RouteNavaid[1], i % 2 ? 1502 : 1501) << "round " << i;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(BlockOwner, ASecondWorksheetOnTheBlockIsRefusedAndACommandWaitsForTheFirst) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA"}, dir_.Str()).exit_code, 0);
  // On the real clock: the worksheet holds the block for about two seconds.
  const std::string before = dir_.Read("worksheet.blk.lock");
  auto first = Start({"--display", "headless", "--keys", "{Wait 36}{AltQ}"});
  std::string owner = before;
  // Read whole: the line is rewritten when the owner changes.
  for (int i = 0; i < 500 && (owner == before || !owner.ends_with(" vxrt\n")); ++i) {
    usleep(10000);
    owner = dir_.Read("worksheet.blk.lock");
  }
  ASSERT_NE(owner.find(" vxrt"), std::string::npos) << owner;
  std::string pid = owner.substr(0, owner.find(' '));

  ProgramResult second = RunProgram(
      "vxrt", {"--display", "headless", "--virtual-clock", "--keys", "{AltQ}"}, dir_.Str());
  EXPECT_EQ(second.exit_code, 1);
  EXPECT_EQ(second.out, "vxrt: worksheet.blk is in use by process " + pid +
                            " (vxrt); it is not opened a second time\n");
  // Reading goes on beside it.
  EXPECT_EQ(RunProgram("vxrt", {"show"}, dir_.Str()).exit_code, 0);
  // A change waits its turn and is made on the block the worksheet left.
  ProgramResult route = RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str());
  EXPECT_EQ(route.exit_code, 0) << route.out;
  EXPECT_EQ(first.get().exit_code, 0);
  EXPECT_NE(Rows().find("2\t1502"), std::string::npos) << Rows();
}

TEST_F(BlockOwner, ACommandThatCannotGetTheBlockInTimeChangesNothing) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA"}, dir_.Str()).exit_code, 0);
  const std::string before = dir_.Read("worksheet.blk.lock");
  auto first = Start({"--display", "headless", "--keys", "{Wait 80}{AltQ}"});  // four seconds
  for (int i = 0; i < 500; ++i) {
    std::string owner = dir_.Read("worksheet.blk.lock");
    if (owner != before && owner.ends_with(" vxrt\n")) break;
    usleep(10000);
  }
  ProgramResult route = RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str());
  EXPECT_EQ(route.exit_code, 1);
  EXPECT_NE(route.out.find("vxrt: worksheet.blk is in use by process "), std::string::npos)
      << route.out;
  EXPECT_EQ(first.get().exit_code, 0);
  EXPECT_EQ(Rows().find("KSFO"), std::string::npos);
}

TEST_F(BlockOwner, ABlockBehindALinkIsTheOneSavedAndAPipeGetsTheExport) {
  dir_.Write("real/keep", "");
  std::filesystem::create_symlink("real/worksheet.blk", dir_.path() / "link.blk");
  ASSERT_EQ(
      RunProgram("vxrt", {"--block", "link.blk", "route", "KSEA", "KSFO"}, dir_.Str()).exit_code,
      0);
  ASSERT_EQ(
      RunProgram("vxrt", {"--block", "link.blk", "route", "KSFO", "KSEA"}, dir_.Str()).exit_code,
      0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.path() / "link.blk"));
  EXPECT_NE(
      RunProgram("vxrt", {"--block", "real/worksheet.blk", "show"}, dir_.Str()).out.find("1\t1502"),
      std::string::npos);

  std::string pipe = (dir_.path() / "pipe.gpx").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto reader = std::async(std::launch::async, [&] { return dir_.Read("pipe.gpx"); });
  // Until the reader has opened its end, nobody reads the pipe.
  ProgramResult exported;
  for (int i = 0; i < 100; ++i) {
    exported = RunProgram("vxrt", {"--block", "link.blk", "export", pipe}, dir_.Str());
    if (exported.out.find("nobody is reading") == std::string::npos) break;
    usleep(20000);
  }
  // An export that never opened the pipe must not leave the reader waiting.
  if (exported.exit_code != 0) ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  EXPECT_EQ(exported.exit_code, 0) << exported.out;
  EXPECT_NE(reader.get().find("<rtept"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace

namespace {

using testing_support::RunProgram;

class SpecialBlock : public BlockOwner {};

// A device or a pipe named as the block is never replaced by a plain file,
// nor given a lock file beside it; through a link, the file it names is the
// one set aside and the link stays.
TEST_F(SpecialBlock, ADeviceOrAPipeThatHoldsNoBlockIsRefusedAndKept) {
  const std::string device = (dir_.path() / "mynull").string();
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "needs mknod";
  auto screens = RunProgram(
      "vxrt", {"--block", "mynull", "--display", "headless", "--virtual-clock", "--keys", "{AltQ}"},
      dir_.Str());
  EXPECT_EQ(screens.exit_code, 1);
  EXPECT_EQ(screens.out,
            "vxrt: worksheet block mynull: the file is empty; it is a device, which is read and "
            "written into but never replaced: name a block file with --block\n");
  auto command = RunProgram("vxrt", {"--block", "mynull", "set", "spacing=44"}, dir_.Str());
  EXPECT_EQ(command.exit_code, 1);
  EXPECT_NE(command.out.find("it is a device"), std::string::npos) << command.out;
  struct stat st {};
  ASSERT_EQ(::lstat(device.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_FALSE(std::filesystem::exists(device + ".bad"));
  EXPECT_FALSE(std::filesystem::exists(device + ".lock"));

  const std::string pipe = (dir_.path() / "pipe.blk").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A writer that gives the pipe a few bytes that are no block.
  auto writer = std::async(std::launch::async, [&] {
    int fd = ::open(pipe.c_str(), O_WRONLY);
    (void)!::write(fd, "hello", 5);
    usleep(1500000);  // stays open until the program has opened its end
    ::close(fd);
  });
  auto piped = RunProgram(
      "vxrt",
      {"--block", "pipe.blk", "--display", "headless", "--virtual-clock", "--keys", "{AltQ}"},
      dir_.Str());
  writer.get();
  EXPECT_EQ(piped.exit_code, 1);
  EXPECT_NE(piped.out.find("not a worksheet block; it is a named pipe"), std::string::npos)
      << piped.out;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_FALSE(std::filesystem::exists(pipe + ".bad"));
  EXPECT_FALSE(std::filesystem::exists(pipe + ".lock"));
}

TEST_F(SpecialBlock, ThroughALinkTheFileItNamesIsSetAsideAndTheLinkKept) {
  dir_.Write("real/worksheet.blk", "");
  std::filesystem::create_symlink("real/worksheet.blk", dir_.path() / "link.blk");
  auto screens = RunProgram(
      "vxrt",
      {"--block", "link.blk", "--display", "headless", "--virtual-clock", "--keys", "{AltQ}"},
      dir_.Str());
  EXPECT_EQ(screens.exit_code, 0) << screens.out;
  EXPECT_NE(screens.out.find("A fresh worksheet; the old file is real/worksheet.blk.bad"),
            std::string::npos)
      << screens.out;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.path() / "link.blk"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "link.blk.bad"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_.path() / "real/worksheet.blk.bad"));
  // The fresh block was saved through the link.
  EXPECT_EQ(RunProgram("vxrt", {"--block", "real/worksheet.blk", "show"}, dir_.Str()).exit_code, 0);
}

}  // namespace

namespace {

using testing_support::BinFolder;

class PipeRoute : public BlockOwner {};

// An export into a pipe that nobody reads says so at once; an import from a
// pipe waits for its writer without keeping the block from other programs.
TEST_F(PipeRoute, AnExportNobodyReadsIsToldAndAnImportWaitsOutsideTheLock) {
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"export", "saved.gpx"}, dir_.Str()).exit_code, 0);
  const std::string gpx = dir_.Read("saved.gpx");
  const std::string pipe = (dir_.path() / "pipe.gpx").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  // The timeout only keeps a broken build from hanging.
  ProgramResult nobody = RunProgram(
      "/usr/bin/timeout", {"20", BinFolder() + "/vxrt", "export", "pipe.gpx"}, dir_.Str());
  EXPECT_EQ(nobody.exit_code, 1);
  EXPECT_EQ(nobody.out, "vxrt: nobody is reading pipe.gpx\n");

  auto import = Start({"import", "pipe.gpx"});
  // Until the writer comes the import reads; the block is free meanwhile.
  usleep(300000);
  ProgramResult set = RunProgram("vxrt", {"route", "KSFO"}, dir_.Str());
  int fd = ::open(pipe.c_str(), O_WRONLY);
  (void)!::write(fd, gpx.data(), gpx.size());
  ::close(fd);
  ProgramResult imported = import.get();
  EXPECT_EQ(set.exit_code, 0) << set.out;
  EXPECT_EQ(imported.exit_code, 0) << imported.out;
  EXPECT_NE(Rows().find("2\t1502"), std::string::npos) << Rows();
}

}  // namespace
