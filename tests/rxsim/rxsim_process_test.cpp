// rxsim as a user starts it: its options, its link and its line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>

#include "support/run_program.h"
#include "support/simulator_process.h"
#include "support/test_machine.h"

namespace {

using testing_support::SimulatorProcess;

// The other side of the simulator's pseudo-terminal, as a program opens it.
class Peer {
 public:
  explicit Peer(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
    termios t{};
    if (fd_ >= 0 && ::tcgetattr(fd_, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(fd_, TCSANOW, &t);
    }
  }
  ~Peer() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Open() const { return fd_ >= 0; }
  void Write(const std::string& text) {
    ASSERT_EQ(::write(fd_, text.data(), text.size()), ssize_t(text.size()));
  }
  // Reads until n bytes came, the line dropped or a second passed.
  std::string Read(size_t n, bool* dropped = nullptr) {
    std::string got;
    pollfd fds{fd_, POLLIN, 0};
    while (got.size() < n && ::poll(&fds, 1, 1000) > 0) {
      char buffer[64];
      ssize_t r = ::read(fd_, buffer, sizeof buffer);
      if (r <= 0) {
        if (dropped) *dropped = true;
        break;
      }
      got.append(buffer, static_cast<size_t>(r));
    }
    return got;
  }

 private:
  int fd_;
};

TEST(RxsimProcess, ABadCommandLineIsExplained) {
  testing_support::TempDir dir;
  auto result = testing_support::RunProgram("rxsim", {"--answer", "many"}, dir.Str());
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.out.find("--answer takes a whole number"), std::string::npos) << result.out;
  result = testing_support::RunProgram("rxsim", {"--help"}, dir.Str());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.out.find("--hang-up-after"), std::string::npos);
}

TEST(RxsimProcess, ServesItsLinkRecordsCommandsAndRemovesTheLinkWhenEnded) {
  testing_support::TempDir dir;
  std::string link = dir.Str() + "/longranger";
  {
    SimulatorProcess rxsim({"--link", link, "--log", dir.Str() + "/log", "--answer", "4"});
    ASSERT_FALSE(rxsim.path().empty());
    EXPECT_EQ(std::filesystem::read_symlink(link), rxsim.path());
    Peer peer(link);
    ASSERT_TRUE(peer.Open());
    peer.Write("$");
    EXPECT_EQ(peer.Read(4), "OK\rO");
    peer.Write("SDSEM,02\r");
    EXPECT_EQ(peer.Read(9), "SDSEM,02\r");
  }
  EXPECT_EQ(dir.Read("log"), "SDSEM,02\n");
  EXPECT_FALSE(std::filesystem::is_symlink(link));
}

TEST(RxsimProcess, HangingUpDropsTheLineAndEnds) {
  SimulatorProcess rxsim({"--hang-up-after", "1"});
  ASSERT_FALSE(rxsim.path().empty());
  Peer peer(rxsim.path());
  ASSERT_TRUE(peer.Open());
  peer.Write("$A\r");
  bool dropped = false;
  EXPECT_EQ(peer.Read(100, &dropped), "OK\rA\r");
  EXPECT_TRUE(dropped);
  EXPECT_EQ(rxsim.Wait(std::chrono::seconds(5)), 0);
}

TEST(RxsimProcess, LeavesAFileInItsLinkPlaceAlone) {
  testing_support::TempDir dir;
  dir.Write("taken", "mine");
  auto result = testing_support::RunProgram("rxsim", {"--link", dir.Str() + "/taken"}, dir.Str());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(dir.Read("taken"), "mine");
}

}  // namespace
