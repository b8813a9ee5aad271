#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "pc/host/pty_line.h"
#include "serial/serial_driver.h"
#include "support/test_machine.h"

namespace {

// Every byte value, then a command as the export sends one.
std::string AllBytesAndACommand() {
  std::string s;
  for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
  return s + "SDSPL,BOS   ,N4221.8,W07100.3\r";
}

class PtyRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::unique_ptr<pc::host::PtyLine> pty = pc::host::PtyLine::Open("", error);
    ASSERT_TRUE(pty) << error;
    peer_ = ::open(pty->PeerPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(peer_, 0);
    machine_->serial().Connect(1, std::move(pty));
  }
  void TearDown() override {
    if (peer_ >= 0) ::close(peer_);
  }
  // Polls the machine, with the peer's side read into received, until done
  // or a few seconds of real time have gone (the host passes pty data on
  // in its own time).
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      machine_->Poll();
      char buffer[512];
      ssize_t n = ::read(peer_, buffer, sizeof buffer);
      if (n > 0) peer_received_.append(buffer, static_cast<size_t>(n));
      if (done()) return true;
    }
    return done();
  }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  serial::SerialDriver driver_{*machine_};
  int peer_ = -1;
  std::string peer_received_;
};

TEST_F(PtyRoundTrip, ThePeerHearsWhatIsSentAndIsHeardByteForByte) {
  int status = 1;
  driver_.MakeBuffers(1, status);
  driver_.OpenPort(1, 4800, 0, 1, 8, status);
  ASSERT_EQ(status, 0);
  driver_.ClearFilters(1, status);

  std::string text = AllBytesAndACommand();
  driver_.SendString(1, text, status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(RunUntil([&] { return peer_received_.size() >= text.size(); }));
  EXPECT_TRUE(peer_received_ == text) << "the peer heard something else";

  std::string reply = text;
  std::reverse(reply.begin(), reply.end());
  ASSERT_EQ(::write(peer_, reply.data(), reply.size()), static_cast<ssize_t>(reply.size()));
  std::string heard;
  ASSERT_TRUE(RunUntil([&] {
    std::string buffer(100, '\0');
    int count = 0, st = 1;
    driver_.ReadString(1, buffer, count, st);
    heard.append(buffer, 0, static_cast<size_t>(count));
    return heard.size() >= reply.size();
  }));
  EXPECT_TRUE(heard == reply) << "the driver heard something else";
  int breaks, framing, parity, overruns;
  driver_.GetLineErrors(1, breaks, framing, parity, overruns, status);
  EXPECT_EQ(overruns, 0);  // host buffering never overruns the UART
  driver_.ClosePort(1, status);
  driver_.RestoreVectors();
}

}  // namespace
