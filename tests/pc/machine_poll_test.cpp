// How the machine waits on the virtual clock: straight to the next thing
// due, with every tick still delivered, and no faster than real time while
// a line to the outside is open.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pc/host/host_services.h"
#include "pc/host/pty_line.h"
#include "pc/machine.h"
#include "pc/scripted_line.h"
#include "pc/uart_registers.h"
#include "support/test_machine.h"

namespace {

namespace uart = pc::uart;
constexpr uint16_t kCom1 = 0x3F8;

class MachinePoll : public ::testing::Test {
 protected:
  int64_t Now() { return machine_->clock().NowMicros(); }
  int64_t NextTick() { return pc::Clock::TicksToMicros(machine_->clock().Ticks() + 1); }
  void Program4800() {
    machine_->Out(kCom1 + uart::kLineControl, uart::kDlab);
    machine_->Out(kCom1 + uart::kDivisorLow, 24);
    machine_->Out(kCom1 + uart::kDivisorHigh, 0);
    machine_->Out(kCom1 + uart::kLineControl, 0x03);
  }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
};

TEST_F(MachinePoll, GoesStraightToTheNextTickOrDeadline) {
  int64_t tick = NextTick();
  machine_->Poll();
  EXPECT_EQ(Now(), tick);
  int64_t deadline = Now() + 100;
  machine_->PollUntil(deadline);
  EXPECT_EQ(Now(), deadline);
  // A deadline beyond the tick stops at the tick: a tick is always due.
  tick = NextTick();
  machine_->PollUntil(tick + 1000);
  EXPECT_EQ(Now(), tick);
}

TEST_F(MachinePoll, GoesStraightToTheNextCharacterOfALine) {
  auto line = std::make_unique<pc::ScriptedLine>(machine_->clock());
  pc::ScriptedLine& far_end = *line;
  machine_->serial().Connect(1, std::move(line));
  Program4800();
  machine_->Poll();  // now on a tick, with a whole tick before the next
  far_end.Send("A");
  std::optional<int64_t> due = machine_->serial().NextEvent();
  ASSERT_TRUE(due);
  ASSERT_LT(*due, NextTick());
  machine_->Poll();
  EXPECT_EQ(Now(), *due);
  EXPECT_TRUE(machine_->In(kCom1 + uart::kLineStatus) & uart::kDataReady);
}

TEST_F(MachinePoll, ALongScriptedWaitDeliversEveryTick) {
  int user_ticks = 0;
  machine_->interrupts().SetVector(
      pc::int_no::kUserTick, machine_->interrupts().Install([&](pc::Registers&) { ++user_ticks; }));
  constexpr int kWait = 200000;  // three hours of the PC's time
  machine_->keyboard().SetScript(pc::KeyScript("{Wait 200000}x"));
  std::optional<pc::KeyPress> key;
  int polls = 0;
  while (!(key = machine_->PollKey())) ++polls;
  EXPECT_EQ(key->ascii, 'x');
  EXPECT_GE(machine_->clock().Ticks(), kWait);
  EXPECT_EQ(user_ticks, machine_->clock().Ticks());
  EXPECT_EQ(machine_->memory().Read32(pc::bda::kSegment, pc::bda::kTickCount),
            static_cast<uint32_t>(machine_->clock().Ticks()));
  // One poll a tick, not one for each of the 100 us steps of old.
  EXPECT_LE(polls, kWait + 2);
}

TEST_F(MachinePoll, AnOpenLineToTheOutsideHoldsVirtualTimeToRealTime) {
  std::string error;
  auto pty = pc::host::PtyLine::Open("", error);
  ASSERT_TRUE(pty) << error;
  machine_->serial().Connect(1, std::move(pty));
  Program4800();
  // Closed (DTR low), the line holds nothing back.
  EXPECT_FALSE(machine_->serial().RealLineOpen());
  machine_->Out(kCom1 + uart::kModemControl, uart::kDtr | uart::kRts | uart::kOut2);
  ASSERT_TRUE(machine_->serial().RealLineOpen());
  auto real_start = std::chrono::steady_clock::now();
  int64_t start = Now();
  while (Now() - start < 50000) machine_->Poll();
  auto real = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now() - real_start)
                  .count();
  EXPECT_GE(real, Now() - start);
  machine_->Out(kCom1 + uart::kModemControl, 0);
  EXPECT_FALSE(machine_->serial().RealLineOpen());
}

}  // namespace

namespace {

TEST_F(MachinePoll, AScriptedKeyIsTypedAsSoonAsTheProgramLooksForIt) {
  machine_->keyboard().SetScript(pc::KeyScript("AB{Wait 2}C"));
  std::string typed;
  while (typed.size() < 2)
    if (std::optional<pc::KeyPress> key = machine_->PollKey())
      typed += static_cast<char>(key->ascii);
  EXPECT_EQ(typed, "AB");
  EXPECT_EQ(machine_->clock().Ticks(), 0);
  // A wait in the script still holds the next key back.
  std::optional<pc::KeyPress> key;
  while (!(key = machine_->PollKey())) {
  }
  EXPECT_EQ(key->ascii, 'C');
  EXPECT_GE(machine_->clock().Ticks(), 2);
}

// Counts what it is given to show; its own change is due when told.
class CountingDisplay : public pc::Display {
 public:
  CountingDisplay(int& presents, std::optional<int64_t>& own) : presents_(presents), own_(own) {}
  void Present(const pc::ScreenView&) override { ++presents_; }
  std::optional<int64_t> MicrosToOwnChange() const override { return own_; }

 private:
  int& presents_;
  std::optional<int64_t>& own_;
};

TEST(MachinePresent, TheScreenIsShownAgainOnlyWhenItChangedOrTheDisplayAsks) {
  int presents = 0;
  std::optional<int64_t> own;
  pc::Machine machine(pc::Clock::Kind::kVirtual, std::make_unique<CountingDisplay>(presents, own),
                      nullptr, pc::host::RealHostServices());
  auto poll_a_while = [&machine] {
    for (int i = 0; i < 3; ++i) {
      // Longer than the machine's present interval.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      machine.Poll();
    }
  };
  poll_a_while();
  EXPECT_EQ(presents, 1);  // the first screen, once
  machine.console().Print("x");
  poll_a_while();
  EXPECT_EQ(presents, 2);
  own = 0;
  machine.Poll();
  machine.Poll();
  EXPECT_EQ(presents, 4);
}

}  // namespace
