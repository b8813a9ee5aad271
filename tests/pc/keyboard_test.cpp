#include "pc/keyboard.h"

#include <gtest/gtest.h>

#include <csignal>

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

TEST(Keyboard, AQuitAskedFromOutsideIsThrownFromThePoll) {
  auto machine = testing_support::MakeMachine();
  std::optional<pc::QuitRequest> wanted;
  machine->keyboard().SetQuitWatch([&] { return wanted; });
  machine->keyboard().SetScript(pc::KeyScript("a"));
  EXPECT_EQ(machine->PollKey(), (pc::KeyPress{'a', 0}));
  wanted = pc::QuitRequest{SIGTERM};
  try {
    machine->Poll();
    ADD_FAILURE() << "no QuitRequest";
  } catch (const pc::QuitRequest& quit) {
    EXPECT_EQ(quit.signal_number, SIGTERM);
  }
}

TEST(Keyboard, KeysCanComeUntilTheScriptAndTheBufferAreUsedUp) {
  auto machine = testing_support::MakeMachine();
  pc::Keyboard& keyboard = machine->keyboard();
  EXPECT_FALSE(keyboard.KeysCanCome());  // headless, no script
  keyboard.SetScript(pc::KeyScript("{Wait 5}a"));
  EXPECT_TRUE(keyboard.KeysCanCome());
  while (!machine->PollKey()) {
  }
  EXPECT_FALSE(keyboard.KeysCanCome());
  keyboard.Push(pc::KeyPress{'b', 0});
  EXPECT_TRUE(keyboard.KeysCanCome());
}

TEST(Keyboard, OneKeyIsTakenOutOfTheBufferLeavingTheOthersInOrder) {
  auto machine = testing_support::MakeMachine();
  pc::Keyboard& keyboard = machine->keyboard();
  for (uint8_t c : {uint8_t{'x'}, pc::key::kEscape, uint8_t{'y'}, pc::key::kEscape})
    keyboard.Push(pc::key::Char(c));
  EXPECT_TRUE(keyboard.TakeIfWaiting(pc::key::Char(pc::key::kEscape)));
  EXPECT_FALSE(keyboard.TakeIfWaiting(pc::key::Char('z')));
  EXPECT_EQ(keyboard.UnreadScript(), "xy{Esc}");  // the first of the two
}

TEST(Keyboard, KeysTypedBeforeTheMarkArePassedOver) {
  auto machine = testing_support::MakeMachine();
  pc::Keyboard& keyboard = machine->keyboard();
  const pc::KeyPress esc = pc::key::Char(pc::key::kEscape);
  keyboard.Push(pc::key::Char('x'));
  keyboard.Push(esc);
  keyboard.SetScript(pc::KeyScript("{Esc}y{Wait 5}{Esc}"));  // due now, then later
  keyboard.MarkTypedAhead();
  EXPECT_FALSE(keyboard.TakeIfWaiting(esc));
  EXPECT_EQ(keyboard.TakeKey(), pc::key::Char('x'));  // reading the front keeps the mark
  EXPECT_FALSE(keyboard.TakeIfWaiting(esc));
  keyboard.Push(esc);  // pressed since
  EXPECT_TRUE(keyboard.TakeIfWaiting(esc));
  EXPECT_EQ(keyboard.UnreadScript(), "{Esc}{Esc}y{Wait 5}{Esc}");
}

}  // namespace
