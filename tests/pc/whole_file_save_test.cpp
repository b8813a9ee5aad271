#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "pc/host/host_file.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using pc::host::WriteFileAtomically;
using testing_support::TempDir;

TEST(WholeFileSave, ASymbolicLinkIsSavedThroughAndStaysALink) {
  TempDir dir;
  dir.Write("real/worksheet.blk", "old");
  fs::create_symlink("real/worksheet.blk", dir.path() / "link");
  ASSERT_TRUE(WriteFileAtomically((dir.path() / "link").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
  EXPECT_EQ(dir.Read("real/worksheet.blk"), "new");
  // The temporary file was beside the file the link names, and is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "real"), {}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

TEST(WholeFileSave, ANamedPipeIsWrittenIntoAndStaysAPipe) {
  TempDir dir;
  std::string fifo = (dir.path() / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto read_all = std::async(std::launch::async, [&] {
    int fd = open(fifo.c_str(), O_RDONLY);
    std::string got;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
      got.append(buffer, static_cast<size_t>(n));
    close(fd);
    return got;
  });
  // A pipe nobody reads yet is not waited for: tried until the reader is there.
  bool written = false;
  for (int i = 0; i < 500 && !written; ++i) {
    written = WriteFileAtomically(fifo, "screen");
    if (!written) {
      ASSERT_EQ(errno, ENXIO);
      usleep(10000);
    }
  }
  ASSERT_TRUE(written);
  EXPECT_EQ(read_all.get(), "screen");
  struct stat st {};
  ASSERT_EQ(stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(WholeFileSave, ADeviceIsWrittenIntoAndNeverReplaced) {
  ASSERT_TRUE(WriteFileAtomically("/dev/null", "screen"));
  struct stat st {};
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  // A device that refuses the bytes is a failed save, with the reason.
  errno = 0;
  EXPECT_FALSE(WriteFileAtomically("/dev/full", "screen"));
  EXPECT_EQ(errno, ENOSPC);
}

TEST(WholeFileSave, LeftoversOfAKilledSaveGoAndThoseOfALiveWriterStay) {
  TempDir dir;
  dir.Write("r.gpx", "old");
  // No process has this number (above the kernel's pid_max).
  dir.Write("r.gpx.new-99999999-1", "cut");
  const std::string live = "r.gpx.new-" + std::to_string(getpid()) + "-7";
  dir.Write(live, "being written");
  dir.Write("other.gpx.new-99999999-1", "not this file's");
  ASSERT_TRUE(WriteFileAtomically((dir.path() / "r.gpx").string(), "new"));
  EXPECT_EQ(dir.Read("r.gpx"), "new");
  EXPECT_FALSE(fs::exists(dir.path() / "r.gpx.new-99999999-1"));
  EXPECT_TRUE(fs::exists(dir.path() / live));
  EXPECT_TRUE(fs::exists(dir.path() / "other.gpx.new-99999999-1"));
}

TEST(WholeFileSave, AFailedSaveKeepsTheOldFileAndLeavesNothing) {
  TempDir dir;
  dir.Write("r.gpx", "old");
  testing_support::FileSizeLimit full_disk(2);
  errno = 0;
  EXPECT_FALSE(WriteFileAtomically((dir.path() / "r.gpx").string(), "new bytes"));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(dir.Read("r.gpx"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
