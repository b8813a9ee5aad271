#include "pc/key_script.h"

#include <gtest/gtest.h>

namespace {

using pc::KeyPress;
using pc::KeyScript;

std::vector<KeyPress> AllKeys(KeyScript& script) {
  std::vector<KeyPress> keys;
  while (std::optional<KeyPress> k = script.Next(1000000)) keys.push_back(*k);
  return keys;
}

TEST(KeyScript, PlainCharactersNamedKeysAndBraces) {
  KeyScript script("J{Enter}{F2}{AltQ}{{x{Up}{PgDn}{Del}{Bksp}{Esc}{F10}");
  std::vector<KeyPress> expected = {{'J', 0}, {13, 0}, {0, 60}, {0, 16}, {'{', 0}, {'x', 0},
                                    {0, 72},  {0, 81}, {0, 83}, {8, 0},  {27, 0},  {0, 68}};
  EXPECT_EQ(AllKeys(script), expected);
  EXPECT_TRUE(script.Exhausted());
}

TEST(KeyScript, BadScriptsAreRefusedWithAMessage) {
  for (const char* bad :
       {"{Enter", "{Nope}", "{Wait x}", "{Wait }", "{F11}", "{F0}", "{F2222222222}", "{Alt1}"})
    EXPECT_THROW(KeyScript{bad}, std::invalid_argument) << bad;
}

TEST(KeyScript, WaitCountsThatDoNotFitAreRefusedAtTheirPosition) {
  EXPECT_NO_THROW(KeyScript{"{Wait 2147483647}"});
  for (const char* bad : {"ab{Wait 2147483648}", "ab{Wait 99999999999999999999}"}) {
    try {
      KeyScript script(bad);
      ADD_FAILURE() << bad << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("at position 3"), std::string::npos) << e.what();
    }
  }
  KeyScript late("{Wait 2147483647}a");  // a wait from the end of time still ends there
  EXPECT_EQ(late.Next(INT64_MAX - 5), std::nullopt);
  EXPECT_EQ(late.Next(INT64_MAX), (KeyPress{'a', 0}));
}

TEST(KeyScript, WaitHoldsTheNextKeyBack) {
  KeyScript script("a{Wait 5}b");
  EXPECT_EQ(script.Next(0), (KeyPress{'a', 0}));
  EXPECT_EQ(script.Next(10), std::nullopt);  // the wait starts now
  EXPECT_EQ(script.Next(14), std::nullopt);
  EXPECT_EQ(script.Next(15), (KeyPress{'b', 0}));
}

TEST(KeyScript, RemainingIsWrittenInTheSameNotation) {
  KeyScript script("ab{Enter}{{{AltX}");
  script.Next(0);
  EXPECT_EQ(script.Remaining(), "b{Enter}{{{AltX}");
  EXPECT_EQ(pc::KeyNotation({0, 16}), "{AltQ}");
  EXPECT_EQ(pc::KeyNotation({0, 59}), "{F1}");
}

}  // namespace
