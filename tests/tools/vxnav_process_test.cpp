// vxnav as a shell runs it: a failure exits non-zero and leaves the library
// that was there whole, and a kill at any moment of a run leaves either a
// whole library (the old or the new) or one its data-cycle file gives away.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "import_output.h"
#include "library/data_cycle.h"

extern char** environ;

namespace vx::nav {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

std::filesystem::path SmallData() { return std::filesystem::path(VX_TEST_DATA_DIR) / "small"; }

// The whole small region, or (old) one that leaves out a fix and its airway.
constexpr const char* kBox = "40,45,77,73";
constexpr const char* kOldBox = "40,44.5,77,73";

pid_t Start(const std::filesystem::path& input, const std::filesystem::path& output,
            const char* box = kBox) {
  std::vector<std::string> words = {
      VX_BIN_DIR "/vxnav", "--input", input.string(), "--output", output.string(), "--box", box};
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the worksheet and the planner accept: a library without a data-cycle
// file (nothing to check it by), or one whose every file has the size and
// checksum its data-cycle file gives.
bool Accepted(const Files& files) {
  const auto cycle_text = std::find_if(files.begin(), files.end(), [](const auto& f) {
    return f.first == library::kDataCycleFileName;
  });
  if (cycle_text == files.end()) return true;
  const auto cycle = library::DecodeDataCycle(cycle_text->second);
  if (!cycle) return false;
  for (const auto& sum : cycle->files_) {
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const auto& f) { return f.first == sum.name_; });
    if (file == files.end() || file->second.size() != sum.size_ ||
        library::Crc32(file->second) != sum.crc_) {
      return false;
    }
  }
  return true;
}

TEST(VxnavProcess, AFailureExitsNonZeroAndKeepsTheOldLibrary) {
  const testing::ScratchFolder input("in");
  const testing::ScratchFolder output("out");
  ASSERT_EQ(ExitStatus(Start(SmallData(), output.Path())), 0);
  const Files before = testing::AllFiles(output.Path());
  ASSERT_TRUE(Accepted(before));
  std::filesystem::copy(SmallData(), input.Path());
  std::ofstream(input.Path() / "awy.dat", std::ios::trunc) << "I\n1200 Version\n99\n";
  EXPECT_EQ(ExitStatus(Start(input.Path(), output.Path())), 1);
  EXPECT_EQ(testing::AllFiles(output.Path()), before);
  // A NASR subscription's ZIP that the download cut short.
  const auto zip = input.Path() / "28DaySubscription_Effective_2026-08-06.zip";
  std::ofstream(zip, std::ios::binary) << "PK\3\4\24\0\0\0\10\0";
  EXPECT_EQ(ExitStatus(Start(zip, output.Path())), 1);
  EXPECT_EQ(testing::AllFiles(output.Path()), before);
}

TEST(VxnavProcess, AKillAtAnyMomentLeavesAWholeLibraryOrOneThatIsToldApart) {
  const testing::ScratchFolder output("out");
  const testing::ScratchFolder fresh("fresh");
  // Two libraries that differ in some files.
  ASSERT_EQ(ExitStatus(Start(SmallData(), fresh.Path(), kOldBox)), 0);
  const Files old_set = testing::AllFiles(fresh.Path());
  std::filesystem::remove_all(fresh.Path());
  ASSERT_EQ(ExitStatus(Start(SmallData(), fresh.Path())), 0);
  const Files new_set = testing::AllFiles(fresh.Path());
  ASSERT_NE(old_set, new_set);

  std::mt19937 random(20251225);
  std::uniform_int_distribution<int> delay_us(0, 40000);
  int whole = 0;
  int told_apart = 0;
  for (int run = 0; run < 25; ++run) {
    std::filesystem::remove_all(output.Path());
    ASSERT_EQ(ExitStatus(Start(SmallData(), output.Path(), kOldBox)), 0);
    const pid_t pid = Start(SmallData(), output.Path());
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(pid, SIGKILL);
    ExitStatus(pid);
    Files files = testing::AllFiles(output.Path());
    std::erase_if(files, [](const auto& f) { return f.first.ends_with(".vxnav-new"); });
    // Whatever the moment, a set that is neither the old nor the new
    // library is never accepted.
    if (files == old_set || files == new_set) {
      ++whole;
    } else {
      EXPECT_FALSE(Accepted(files)) << "run " << run;
      ++told_apart;
    }
    // The next run replaces whatever was left, temporary files included.
    ASSERT_EQ(ExitStatus(Start(SmallData(), output.Path())), 0);
    EXPECT_EQ(testing::AllFiles(output.Path()), new_set) << "run " << run;
  }
  std::cout << whole << " kills left a whole library, " << told_apart
            << " a mixed one that is refused\n";
}

}  // namespace
}  // namespace vx::nav

namespace vx::nav {
namespace {

// An output file that is a symbolic link is written through: the file it
// names gets the new library file and the link stays a link.
TEST(VxnavOutputLinks, AnOutputFileThatIsALinkIsWrittenThrough) {
  const auto root =
      std::filesystem::temp_directory_path() / ("vxnav-links-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "out");
  std::filesystem::create_directories(root / "elsewhere");
  std::ofstream(root / "elsewhere" / "vxvrnd.dat") << "old";
  std::filesystem::create_symlink("../elsewhere/vxvrnd.dat", root / "out" / "vxvrnd.dat");
  ASSERT_EQ(ExitStatus(Start(SmallData(), root / "out")), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(root / "out" / "vxvrnd.dat"));
  EXPECT_GT(std::filesystem::file_size(root / "elsewhere" / "vxvrnd.dat"), 3u);
  for (const auto& entry : std::filesystem::directory_iterator(root / "elsewhere"))
    EXPECT_EQ(entry.path().filename(), "vxvrnd.dat");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vx::nav
