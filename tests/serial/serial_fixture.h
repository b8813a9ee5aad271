#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "pc/scripted_line.h"
#include "serial/serial_driver.h"
#include "support/test_machine.h"

namespace serial_testing {

// A headless machine with a scripted line on COM1 and the driver loaded.
class SerialTest : public ::testing::Test {
 protected:
  static constexpr int kCom1 = 1;
  static constexpr int kCom2 = 2;

  SerialTest() {
    auto line = std::make_unique<pc::ScriptedLine>(machine_->clock());
    line_ = line.get();
    machine_->serial().Connect(kCom1, std::move(line));
  }

  // The export's set-up: buffers, 4800 baud 8N1 unless told otherwise, no filters.
  void Open(int baud = 4800, int port = kCom1) {
    int status = 1;
    driver_.MakeBuffers(port, status);
    ASSERT_EQ(status, 0);
    driver_.OpenPort(port, baud, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
    driver_.ClearFilters(port, status);
    ASSERT_EQ(status, 0);
  }

  void Poll(int times = 1) {
    for (int i = 0; i < times; ++i) machine_->Poll();
  }
  void RunMicros(int64_t micros) {
    int64_t until = machine_->clock().NowMicros() + micros;
    while (machine_->clock().NowMicros() < until) machine_->PollUntil(until);
  }
  void RunTicks(int ticks) {
    int64_t until = machine_->clock().Ticks() + ticks;
    while (machine_->clock().Ticks() < until) machine_->Poll();
  }
  // Polls until the condition holds; false if it never did within the limit.
  bool RunUntil(const std::function<bool()>& done, int most_polls = 200000) {
    for (int i = 0; i < most_polls; ++i) {
      if (done()) return true;
      machine_->Poll();
    }
    return done();
  }

  int RxCount(int port = kCom1) {
    int count = -1, status = 1;
    driver_.GetRxCount(port, count, status);
    EXPECT_EQ(status, 0);
    return count;
  }
  std::string Read(size_t room, int port = kCom1) {
    std::string buffer(room, '.');
    int count = -1, status = 1;
    driver_.ReadString(port, buffer, count, status);
    EXPECT_EQ(status, 0);
    return buffer.substr(0, static_cast<size_t>(count));
  }
  int Send(const std::string& text, int port = kCom1) {
    int status = 1;
    driver_.SendString(port, text, status);
    return status;
  }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  pc::ScriptedLine* line_ = nullptr;
  serial::SerialDriver driver_{*machine_};
};

}  // namespace serial_testing
