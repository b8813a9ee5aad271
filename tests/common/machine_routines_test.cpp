#include "common/machine_routines.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using testing_support::FakePrinter;
using testing_support::MakeMachine;

TEST(PlayTone, BelowThirtySevenHertzIsSilentAndTakesNoTime) {
  auto machine = MakeMachine();
  common::PlayTone(*machine, 36, 5);
  EXPECT_TRUE(machine->speaker().Tones().empty());
  EXPECT_EQ(machine->clock().NowMicros(), 0);
}

// Even a silent tone sets the timer's mode first: its byte order starts over,
// so a divisor written next lands whole.
TEST(PlayTone, BelowThirtySevenHertzStillSetsTheTimerMode) {
  auto machine = MakeMachine();
  machine->Out(pc::Speaker::kTimerChannel2, 0x12);  // half a divisor, left over
  common::PlayTone(*machine, 36, 5);
  machine->Out(pc::Speaker::kTimerChannel2, 0x34);
  machine->Out(pc::Speaker::kTimerChannel2, 0x02);
  machine->Out(pc::Speaker::kSystemControl, pc::Speaker::kGateBit | pc::Speaker::kSpeakerDataBit);
  machine->Out(pc::Speaker::kSystemControl, 0);
  ASSERT_EQ(machine->speaker().Tones().size(), 1u);
  EXPECT_EQ(machine->speaker().Tones()[0].divisor, 0x0234);
}

TEST(PlayTone, ProgramsTheDivisorAndHoldsTheSpeakerForTheTicks) {
  auto machine = MakeMachine();
  common::PlayTone(*machine, 4000, 1);
  common::PlayTone(*machine, 800, 0);  // on and off at once
  ASSERT_EQ(machine->speaker().Tones().size(), 2u);
  EXPECT_EQ(machine->speaker().Tones()[0].divisor, 297);  // 1190000 / 4000
  EXPECT_LE(machine->speaker().Tones()[0].ticks, 1);
  EXPECT_EQ(machine->speaker().Tones()[1].divisor, 1487);
  EXPECT_EQ(machine->speaker().Tones()[1].ticks, 0);
  EXPECT_FALSE(machine->speaker().On());
}

TEST(WaitTicks, CountsChangesOfTheTickCounter) {
  auto machine = MakeMachine();
  common::WaitTicks(*machine, 0);
  common::WaitTicks(*machine, -3);
  EXPECT_EQ(machine->clock().Ticks(), 0);
  common::WaitTicks(*machine, 18);
  // The first wait may be a fraction of a tick.
  EXPECT_EQ(machine->clock().Ticks(), 18);
}

TEST(PrintString, SendsEveryCharacterToAReadyPrinter) {
  auto target = std::make_unique<FakePrinter>();
  auto received = target->received();
  auto machine = MakeMachine(std::move(target));
  int sent = -1, status = -1;
  common::PrintString(*machine, 1, "HELLO\f", sent, status);
  EXPECT_EQ(sent, 6);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(*received, "HELLO\f");
  common::PrintString(*machine, 1, "", sent, status);
  EXPECT_EQ(sent, 0);
  EXPECT_EQ(status, 0);
}

TEST(PrintString, AFailingPrinterStopsWithTheStatusAndCountsWhatWentOut) {
  auto target = std::make_unique<FakePrinter>(3);
  auto received = target->received();
  auto machine = MakeMachine(std::move(target));
  int sent = -1, status = -1;
  common::PrintString(*machine, 1, "ABCDEF", sent, status);
  EXPECT_EQ(sent, 3);
  EXPECT_EQ(*received, "ABC");
  EXPECT_EQ(status, pc::Printer::kStatusNotReady ^ pc::Printer::kAcknowledge);
  EXPECT_NE(status & pc::Printer::kAcknowledge, 0);     // bit 40h inverted
  common::PrintString(*machine, 2, "X", sent, status);  // no second printer
  EXPECT_EQ(sent, 0);
  EXPECT_NE(status, 0);
}

}  // namespace
