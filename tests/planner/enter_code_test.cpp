#include <gtest/gtest.h>

#include "airway_fixture.h"

namespace {

using testing_support::Row;

class EnterCodeTest : public airway_testing::AirwayTest {
 protected:
  std::string Enter(const std::string& script, int& esc) {
    Keys(script);
    return run_->airways().EnterCode(20, 36, esc);
  }
  int Beeps() const {
    int beeps = 0;
    for (int f : ToneFrequencies()) beeps += f == 800;
    return beeps;
  }
};

TEST_F(EnterCodeTest, KeyRules) {
  struct Case {
    const char* script;
    const char* text;
    int esc;
    int beeps;
  } cases[] = {
      {"abc", "ABC", 0, 0},
      {"Z/9", "Z/9", 0, 0},
      {"ab{Bksp}xyz", "XYZ", 0, 0},      // Backspace starts again from nothing
      {"a!b c", "ABC", 0, 2},            // below "/": beep, same position
      {"a[b{{c", "ABC", 0, 2},           // above "Z" and not a letter
      {"{F1}ab", ";AB", 0, 1},           // 0 beeps, scan code 59 is ";"
      {"{Up}xy", "HXY", 0, 1},           // scan code 72 is "H"
      {"{PgDn}{Enter}ab", "QAB", 0, 2},  // scan code 81 is "Q"; Enter beeps
      {"a{Esc}", "A", -1, 0},
      {"{Esc}", "", -1, 0},
  };
  for (const Case& c : cases) {
    int beeps_before = Beeps();
    int esc = 5;
    EXPECT_EQ(Enter(c.script, esc), c.text) << c.script;
    EXPECT_EQ(esc, c.esc) << c.script;
    EXPECT_EQ(Beeps() - beeps_before, c.beeps) << c.script;
  }
}

// Alt-Q leaves for the worksheet from the field too, as from every key loop,
// also with part of the code typed.
TEST_F(EnterCodeTest, AltQLeavesForTheWorksheet) {
  for (const char* script : {"{AltQ}", "ab{AltQ}"}) {
    ws_->WsParam[common::param::kRequest] = 0;
    int esc = 0;
    EXPECT_EQ(Chained([&] { Enter(script, esc); }), "vxrt") << script;
    EXPECT_EQ(ws_->WsParam[common::param::kRequest], 99) << script;
  }
}

TEST_F(EnterCodeTest, TheFieldShowsWhatWasTypedWithTheUnderline) {
  int esc = 0;
  EXPECT_THROW(Enter("ab", esc), pc::KeyScriptEnded);  // still waiting for the third
  EXPECT_EQ(Row(*machine_, 20), std::string(35, ' ') + "AB_");
  Keys("ab{Bksp}");
  EXPECT_THROW(run_->airways().EnterCode(20, 36, esc), pc::KeyScriptEnded);
  EXPECT_EQ(Row(*machine_, 20), std::string(35, ' ') + "_");
  Keys("xyz");
  EXPECT_EQ(run_->airways().EnterCode(20, 36, esc), "XYZ");
  EXPECT_EQ(Row(*machine_, 20), std::string(35, ' ') + "XYZ_");
}

TEST_F(EnterCodeTest, TheThirdCharacterStaysOnTheScreenForASecond) {
  int esc = 0;
  int64_t before = machine_->clock().NowMicros();
  EXPECT_EQ(Enter("abc{Wait 180}d", esc), "ABC");  // the next key ten seconds later
  int64_t took = machine_->clock().NowMicros() - before;
  EXPECT_GE(took, 1000000);
  EXPECT_LT(took, 2000000);
}

TEST_F(EnterCodeTest, TheClosingPauseLeavesTheNextKeyForTheNextReader) {
  int esc = 0;
  EXPECT_EQ(Enter("abcd", esc), "ABC");
  EXPECT_EQ(run_->context().screen().ReadKey(), "d");
}

}  // namespace
