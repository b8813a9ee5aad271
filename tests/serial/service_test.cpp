#include <gtest/gtest.h>

#include "pc/uart_registers.h"
#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

constexpr uint16_t kNothingThere = 0x80;

// A tick can fall due at any register access of a service pass that the
// interrupt entry is running, and is taken while the service is busy. With
// an inter-character delay of one tick, that tick ends the delay; the next
// byte must still go.
class TickDuringAPass : public SerialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TickDuringAPass, NeverStallsADelayedTransmission) {
  Open();
  int status = 1;
  driver_.SetTxDelayTicks(kCom1, 1, status);
  RunTicks(1);
  ASSERT_EQ(Send("AB"), 0);
  RunMicros(3000);  // A is out; B waits for the tick
  ASSERT_EQ(line_->Transmitted(), "A");
  int64_t now = machine_->clock().NowMicros();
  int64_t next_tick = pc::Clock::TicksToMicros(machine_->clock().Ticks() + 1);
  machine_->clock().Advance(next_tick - now - GetParam());
  // DSR drops: a modem status interrupt, whose pass reads three registers.
  line_->SetModemInputs(pc::uart::kCts | pc::uart::kDcd);
  machine_->In(kNothingThere);
  RunTicks(2);
  RunMicros(3000);
  EXPECT_EQ(line_->Transmitted(), "AB");
}

INSTANTIATE_TEST_SUITE_P(AtEveryAccess, TickDuringAPass, ::testing::Range(0, 8));

TEST_F(SerialTest, TimerTicksStillReachTheBiosCounterAndTheProgramsOwnHook) {
  int hooked = 0;
  pc::Interrupts& ints = machine_->interrupts();
  pc::FarPointer previous = ints.Vector(0x1C);
  ints.SetVector(0x1C, ints.Install([&](pc::Registers& r) {
    ++hooked;
    ints.CallAt(previous, r);
  }));
  Open();
  uint32_t start = machine_->memory().Read32(pc::bda::kSegment, pc::bda::kTickCount);
  RunTicks(10);
  EXPECT_EQ(machine_->memory().Read32(pc::bda::kSegment, pc::bda::kTickCount) - start, 10u);
  EXPECT_EQ(hooked, 10);
  EXPECT_EQ(machine_->pic().InService(), 0);
}

// A character can arrive at any register access of the pass that a send
// starts with the transmitter idle; the interrupt it raises runs a pass of
// its own in the middle of that one.
class ArrivalDuringASend : public serial_testing::SerialTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(ArrivalDuringASend, LosesAndRepeatsNothing) {
  Open();
  RunMicros(5000);
  line_->Send("r");
  int64_t arrival = machine_->clock().NowMicros() + line_->Settings().CharacterMicros();
  machine_->clock().Advance(arrival - machine_->clock().NowMicros() - GetParam());
  ASSERT_EQ(Send("XYZ"), 0);
  RunMicros(10000);
  EXPECT_EQ(line_->Transmitted(), "XYZ");
  EXPECT_EQ(Read(10), "r");
  EXPECT_EQ(machine_->serial().Port(kCom1)->OverwrittenCharacters(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEveryAccess, ArrivalDuringASend, ::testing::Range(0, 10));

}  // namespace
