// A quit signal at any moment of a chain, the hand-offs between programs
// included, ends the chain as anywhere else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "bundled_library.h"
#include "common/worksheet_block.h"
#include "support/run_program.h"
#include "support/test_machine.h"

extern char** environ;

namespace {

using testing_support::TempDir;

// Started with the quit signals blocked, as a program started by a
// hand-off is: a signal before the program takes them is met, not lost.
pid_t StartBlocked(const std::string& folder, std::vector<std::string> args,
                   const std::string& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t quit;
  sigemptyset(&quit);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quit, s);
  posix_spawnattr_setsigmask(&attr, &quit);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return pid;
}

TEST(HandOffSignal, ASignalAtAnyMomentOfWAndBackEndsTheChainWithItsLine) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(testing_support::RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  std::mt19937 random(29);
  // W hands off to vxaws and vxaws back to vxrt within a few milliseconds;
  // then the worksheet waits a second (the real clock) before its keys end.
  std::uniform_int_distribution<int> moment_us(0, 40000);
  const int signals[] = {SIGTERM, SIGHUP};
  for (int i = 0; i < 30; ++i) {
    int signal_number = signals[i % 2];
    std::string out = (dir.path() / "out.txt").string();
    pid_t pid = StartBlocked(
        dir.Str(),
        {testing_support::BinFolder() + "/vxrt", "--display", "headless", "--keys", "W{Wait 18}"},
        out);
    ASSERT_GT(pid, 1);
    usleep(static_cast<useconds_t>(moment_us(random)));
    kill(pid, signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::string said = dir.Read("out.txt");
    ASSERT_TRUE(WIFSIGNALED(status)) << "try " << i << ": " << said;
    EXPECT_EQ(WTERMSIG(status), signal_number) << "try " << i;
    // Whichever program had it: the worksheet keeps the route, a module
    // hands nothing back; the block is whole either way.
    EXPECT_NE(
        said.find(signal_number == SIGTERM ? ": stopped by SIGTERM; " : ": stopped by SIGHUP; "),
        std::string::npos)
        << "try " << i << ": " << said;
    std::string error;
    auto ws = common::DecodeWorksheetBlock(dir.Read("worksheet.blk"), error);
    ASSERT_TRUE(ws) << error;
    EXPECT_GE(ws->RouteCount, 2);
  }
}

}  // namespace
