#include <gtest/gtest.h>

#include "airway_fixture.h"
#include "screen_snapshot.h"

namespace {

using testing_support::Row;
using testing_support::Rows;

std::string At(int column, const std::string& text) {
  return std::string(static_cast<size_t>(column - 1), ' ') + text;
}

class AirwayFormTest : public airway_testing::AirwayTest {
 protected:
  AirwayFormTest() {
    SetDeparture(1600, "DEP", 40, 100);
    SetDestination(1601, "DST", 43, 100);
    AddVor(1, "AAA", 42.5f, 100);
    AddVor(2, "BBB", 40.5f, 100);
    AddVor(3, "CCC", 41.5f, 100);
    AddVor(4, "DDD", 41, 100);
    AddVor(5, "EEE", 45, 95);  // outside the corridor
    AddVor(6, "FFF", 46, 95);
    AddCandidate(3, "CCC", 90);
    AddCandidate(1700, "AIRPORT", 20);
    AddCandidate(1, "AAA", 150);
    AddCandidate(2, "BBB", 30);
    AddCandidate(4, "DDD", 60);
  }
  std::string Form(int kind, const std::string& keys) {
    Keys(keys);
    return Chained([&] { Listed(run_->airways().RunAirwayForm(kind)); });
  }
  int Beeps() const {
    int beeps = 0;
    for (int f : ToneFrequencies()) beeps += f == 800;
    return beeps;
  }
  planner::AirwayForm& form() { return run_->airways().airway_form(); }
  // The keys a help page lists, each followed by a blank.
  std::string HelpKeys() {
    std::string keys;
    for (int row = 3; row <= 23; ++row) {
      std::string line = Row(*machine_, row);
      if (line.empty()) break;  // the notes follow
      if (line.size() < 2 || line[1] == ' ') continue;
      keys += line.substr(1, line.find("  ", 1) - 1) + " ";
    }
    return keys;
  }
};

TEST_F(AirwayFormTest, VictorFormScreen) {
  EXPECT_EQ(Form(0, "{Esc}"), "");
  std::vector<std::string> expected(25);
  expected[0] = At(18, "A U T O M A T I C   V I C T O R   R O U T E");
  expected[7] = At(10, "Enter any data you wish, then press Continue.");
  expected[9] = At(20, "Starting VOR in route.....:");
  expected[10] = At(20, "Midpoint VOR in route.....:");
  expected[11] = At(20, "Last VOR in route.........:");
  expected[12] = At(20, "Airway preferred..........:     0");
  expected[13] = At(20, "Intersections.............:   YES");
  expected[15] = At(20, "Continue");
  expected[24] = At(33, "MAKE SELECTION");
  EXPECT_EQ(Rows(*machine_), expected);
  EXPECT_EQ(list_shown_, 1);
  // Values in ColorValue, labels in ColorText.
  EXPECT_EQ(machine_->video().Attr(13, 49), 0x0F);
  EXPECT_EQ(machine_->video().Attr(13, 19), 0x07);
}

// F1 names the form's keys; any key goes back to the form as it was, and
// is used up.
TEST_F(AirwayFormTest, F1ShowsTheFormsKeysUntilAKey) {
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    EXPECT_THROW(Form(kind, ""), pc::KeyScriptEnded);  // the form waits for a key
    const std::string before = planner_testing::ScreenSnapshot(*machine_);
    int beeps = Beeps();
    EXPECT_THROW(Form(kind, "{F1}x"), pc::KeyScriptEnded);
    EXPECT_EQ(planner_testing::ScreenSnapshot(*machine_), before);
    EXPECT_EQ(Beeps(), beeps);
    EXPECT_THROW(Form(kind, "{F1}"), pc::KeyScriptEnded);
    EXPECT_NE(
        Row(*machine_, 1)
            .find(kind == 0 ? "V I C T O R   R O U T E   H E L P" : "J E T   R O U T E   H E L P"),
        std::string::npos);
    EXPECT_EQ(HelpKeys(), kind == 0 ? "S M L A I C Esc Alt-Q " : "S M L A C Esc Alt-Q ");
  }
}

TEST_F(AirwayFormTest, JetFormHasNoIntersectionsAndIBeeps) {
  EXPECT_EQ(Form(1, "I{Esc}"), "");
  EXPECT_EQ(Row(*machine_, 1), At(22, "A U T O M A T I C   J E T   R O U T E"));
  EXPECT_EQ(Row(*machine_, 14), "");
  EXPECT_EQ(Row(*machine_, 16), At(20, "Continue"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(form().IntersectionsOption, "YES");
}

TEST_F(AirwayFormTest, EntriesFillTheFields) {
  EXPECT_EQ(Form(0, "SbbbMcccLxyzA023Ix{Esc}"), "");
  EXPECT_EQ(form().StartVor, 2);
  EXPECT_EQ(form().StartVorEntered, 1);
  EXPECT_EQ(form().MidpointVor, 3);
  EXPECT_EQ(form().LastVor, 0);  // no such ident
  EXPECT_EQ(form().PreferredAirway, 23);
  EXPECT_EQ(form().IntersectionsOption, "NO ");
  EXPECT_EQ(Beeps(), 1);  // x is no command
  EXPECT_EQ(Row(*machine_, 10), At(20, "Starting VOR in route.....:   BBB"));
  EXPECT_EQ(Row(*machine_, 11), At(20, "Midpoint VOR in route.....:   CCC"));
  EXPECT_EQ(Row(*machine_, 12), At(20, "Last VOR in route.........:"));
  EXPECT_EQ(Row(*machine_, 13), At(20, "Airway preferred..........:    23"));
  EXPECT_EQ(Row(*machine_, 14), At(20, "Intersections.............:   NO"));
  EXPECT_EQ(Row(*machine_, 20), "");
  EXPECT_EQ(Row(*machine_, 25), At(33, "MAKE SELECTION"));
}

TEST_F(AirwayFormTest, EscapeOrAnUnknownIdentEmptiesAField) {
  EXPECT_EQ(Form(0, "Sbbbs{Esc}Lccclqq{Esc}m{Esc}a2/3{Esc}"), "");
  EXPECT_EQ(form().StartVor, 0);
  EXPECT_EQ(form().StartVorEntered, 1);
  EXPECT_EQ(form().LastVor, 0);
  EXPECT_EQ(form().MidpointVor, 0);
  EXPECT_EQ(form().PreferredAirway, 2);  // the leading digits
}

TEST_F(AirwayFormTest, EntryPrompts) {
  Keys("Sab");
  EXPECT_THROW(Listed(run_->airways().RunAirwayForm(0)), pc::KeyScriptEnded);
  EXPECT_EQ(Row(*machine_, 20), At(10, "Enter three letter ident: AB_"));
  EXPECT_EQ(Row(*machine_, 25), At(35, "MAKE ENTRY"));
  Keys("A1");
  EXPECT_THROW(Listed(run_->airways().RunAirwayForm(0)), pc::KeyScriptEnded);
  EXPECT_EQ(Row(*machine_, 20), At(10, "Enter airway number: 1_"));
}

TEST_F(AirwayFormTest, ContinueDefaultsToTheNearestAndFarthestCorridorVors) {
  int cand_count = run_->selection().candidates().CandCount;
  EXPECT_EQ(Form(0, "C"), "");
  EXPECT_EQ(form().StartVor, 2);  // 30 miles
  EXPECT_EQ(form().LastVor, 1);   // 150 miles
  EXPECT_EQ(form().MidpointVor, 0);
  EXPECT_EQ(form().StartVorEntered, 0);
  EXPECT_EQ(form().AddedVorCount, 0);
  EXPECT_EQ(run_->selection().candidates().CandCount, cand_count);
  ASSERT_EQ(form().FormVorCount, 4);
  std::vector<int> sorted;
  for (size_t i = 1; i <= 4; ++i) sorted.push_back(form().FormVorList[i]);
  EXPECT_EQ(sorted, (std::vector<int>{4, 5, 1, 3}));  // candidate indexes by distance
  for (const std::string& option : ws_->SelectOption) EXPECT_EQ(option, "NO ");
  EXPECT_EQ(Row(*machine_, 12), At(30, "One Moment Please"));
  EXPECT_EQ(Row(*machine_, 1), "");
  EXPECT_EQ(list_shown_, 1);
}

TEST_F(AirwayFormTest, VorsOutsideTheCorridorJoinTheCandidates) {
  // The last VOR is the start VOR, already appended: it is not added twice.
  EXPECT_EQ(Form(0, "SeeeMfffLeeeC"), "");
  const planner::CandidateTable& cand = run_->selection().candidates();
  EXPECT_EQ(cand.CandCount, 7);
  EXPECT_EQ(form().AddedVorCount, 2);
  EXPECT_EQ(form().FormVorCount, 6);
  EXPECT_EQ(form().FormVorList[5], 6);
  EXPECT_EQ(form().FormVorList[6], 7);
  EXPECT_EQ(cand.CandNavaid[6], 5);
  EXPECT_EQ(cand.CandIdent[6], "EEE");
  EXPECT_EQ(cand.CandDist[6], 0);
  EXPECT_FLOAT_EQ(cand.CandLat[6], 45);
  EXPECT_FLOAT_EQ(cand.CandLon[6], 95);
  EXPECT_EQ(cand.CandNavaid[7], 6);
}

TEST_F(AirwayFormTest, FewerThanTwoCorridorVorsGoBackAtOnce) {
  planner::CandidateTable& cand = run_->selection().candidates();
  cand.CandCount = 2;  // CCC and the airport
  EXPECT_EQ(Form(0, "C"), "");
  EXPECT_EQ(list_shown_, 1);
  EXPECT_EQ(Row(*machine_, 1), "");
  EXPECT_EQ(run_->context().screen().ReadKey(), "C");  // nothing was read
}

TEST_F(AirwayFormTest, OnlyTheFirstNinetySevenCorridorVorsAreListed) {
  planner::CandidateTable& cand = run_->selection().candidates();
  cand.CandCount = 0;
  for (int n = 1; n <= 98; ++n) {
    AddVor(n, "V" + std::to_string(n), 40 + n * 0.02f, 100);
    AddCandidate(n, "V" + std::to_string(n), n == 98 ? 500 : n);
  }
  EXPECT_EQ(Form(1, "C"), "");
  EXPECT_EQ(form().StartVor, 1);
  EXPECT_EQ(form().LastVor, 97);
  EXPECT_EQ(form().FormVorCount, 97);
}

TEST_F(AirwayFormTest, AltQGoesBackToTheWorksheet) {
  EXPECT_EQ(Form(0, "S{AltQ}abc{AltQ}"), "vxrt");  // not during an entry
  EXPECT_EQ(ws_->WsParam[common::param::kRequest], 99);
  EXPECT_EQ(form().StartVor, 0);
}

}  // namespace
