#include "pc/keyboard.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

TEST(Keyboard, ScriptedKeysComeOneAtATimeThenTheRunEnds) {
  auto machine = testing_support::MakeMachine();
  machine->keyboard().SetScript(pc::KeyScript("ab"));
  EXPECT_EQ(machine->PollKey(), (pc::KeyPress{'a', 0}));
  EXPECT_EQ(machine->keyboard().UnreadScript(), "b");
  EXPECT_EQ(machine->PollKey(), (pc::KeyPress{'b', 0}));
  // Polling goes on for a while (a pause may be running), then ends.
  int polls = 0;
  EXPECT_THROW(
      for (;;) {
        machine->PollKey();
        ++polls;
      },
      pc::KeyScriptEnded);
  EXPECT_GT(machine->clock().Ticks(), pc::Keyboard::kScriptEndGraceTicks);
}

TEST(Keyboard, WithoutAScriptNothingEnds) {
  auto machine = testing_support::MakeMachine();
  for (int i = 0; i < 200000; ++i) ASSERT_EQ(machine->PollKey(), std::nullopt);
}

}  // namespace
