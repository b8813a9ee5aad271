#include "app/chain_save.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "pc/key_script.h"
#include "support/test_machine.h"

namespace {

// A save that fails with a reason until it has been tried enough.
struct Saves {
  int failures;
  int tries = 0;
  bool operator()() {
    if (++tries <= failures) {
      errno = ENOSPC;
      return false;
    }
    return true;
  }
};

TEST(ChainSave, AFailedSaveSaysWhyAndRTriesAgain) {
  auto machine = testing_support::MakeMachine();
  machine->keyboard().SetScript(pc::KeyScript("xR"));
  Saves saves{1};
  std::string reason;
  EXPECT_TRUE(app::SaveBlockForChain(*machine, std::ref(saves), reason));
  EXPECT_EQ(saves.tries, 2);
  EXPECT_EQ(reason, "No space left on device");
  EXPECT_EQ(testing_support::Row(*machine, 25),
            "Worksheet block not saved: No space left on device. R: retry  Esc: leave unsaved");
}

TEST(ChainSave, EscGivesUp) {
  auto machine = testing_support::MakeMachine();
  machine->keyboard().SetScript(pc::KeyScript("R{Esc}"));
  Saves saves{5};
  std::string reason;
  EXPECT_FALSE(app::SaveBlockForChain(*machine, std::ref(saves), reason));
  EXPECT_EQ(saves.tries, 2);
}

}  // namespace
