// Scripted sessions on the selection list screen, compared row by row with
// the screen as the pilot should see it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/basic_format.h"
#include "pc/dos_codes.h"
#include "planner_fixture.h"
#include "screen_snapshot.h"

namespace {

using planner_testing::PlannerFixture;
using planner_testing::VorFile;

// An 80 x 25 screen built from texts placed at rows and columns, as UTF-8
// rows with trailing blanks removed (like testing_support::Rows).
class ExpectedScreen {
 public:
  ExpectedScreen() : cells_(25, std::vector<std::string>(80, " ")) {}
  ExpectedScreen& Put(int row, int column, const std::string& utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
      size_t length = 1;
      unsigned char lead = static_cast<unsigned char>(utf8[i]);
      if (lead >= 0xF0)
        length = 4;
      else if (lead >= 0xE0)
        length = 3;
      else if (lead >= 0xC0)
        length = 2;
      cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] =
          utf8.substr(i, length);
      i += length;
      ++column;
    }
    return *this;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : cells_) {
      std::string text;
      for (const std::string& cell : row) text += cell;
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }

 private:
  std::vector<std::vector<std::string>> cells_;
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kOptionBar =
    "↑  ↓   PgUp   PgDn   Yes   No   Victor   Jet   Graph   Worksheet   Esc";
const std::string kDistanceBar =
    "↑  ↓   PgUp   PgDn   Enter dist.   Victor   Jet   Graph   Worksheet   Esc";
const std::string kTypingBar = "Enter average distance between VORs                Escape";

struct ListView {
  std::vector<std::string> names;  // the whole planned route
  int top = 0;
  std::array<std::string, 3> options = {"NO ", "YES", "YES"};
  std::string spacing = " 60";
  std::string bar = kOptionBar;
  int bar_column = 5;
};

// The selection screen: title, list page, criteria panel, key bar.
std::vector<std::string> SelectionScreen(const ListView& v) {
  ExpectedScreen s;
  s.Put(1, 12, "A U T O M A T I C   W A Y P O I N T   S E L E C T I O N");
  s.Put(3, 5, "NUMBER   WAYPOINT");
  for (int i = 1; i <= 20; ++i) {
    s.Put(i + 3, 6, common::UsingWhole(v.top + i, 3));
    size_t entry = static_cast<size_t>(v.top + i);
    if (entry <= v.names.size()) s.Put(i + 3, 14, v.names[entry - 1]);
  }
  s.Put(7, 40, "╔═════ Selection Criteria ═════╗");
  for (int row = 8; row <= 20; ++row) s.Put(row, 40, "║").Put(row, 71, "║");
  s.Put(9, 45, "Only DME VOR (Y/N)").Put(9, 65, v.options[0]);
  s.Put(10, 45, "VOR          (Y/N)").Put(10, 65, v.options[1]);
  s.Put(11, 45, "Airport      (Y/N)").Put(11, 65, v.options[2]);
  s.Put(14, 45, "Distance      (nm)").Put(14, 65, v.spacing);
  s.Put(16, 40, "╠" + Repeat("═", 30) + "╣");
  s.Put(17, 43, "Press ↑ and ↓ to move");
  s.Put(18, 43, "cursor.  Define selection");
  s.Put(19, 43, "criteria or press 'V' or");
  s.Put(20, 43, "'J' for airway planning.");
  s.Put(21, 40, "╚" + Repeat("═", 30) + "╝");
  s.Put(25, v.bar_column, v.bar);
  return s.Rows();
}

// The short tones for keys without a meaning.
size_t BeepCount(pc::Machine& machine) {
  size_t n = 0;
  for (const auto& tone : machine.speaker().Tones()) n += tone.divisor == 1190000 / 800;
  return n;
}

const std::vector<std::string> kFirstRoute = {"KMCI",       "BQS",          "IRK", "BRL",
                                              "HOME STRIP", "ILLINOIS VAL", "KORD"};

class SelectionScreenTest : public ::testing::Test, public PlannerFixture {
 protected:
  void SetUp() override { Prepare(); }
  void Prepare() {
    planner_testing::FillKansasCityToChicago(*ws_);
    // Every VOR has DME but Kirksville.
    std::vector<bool> dme(14, true);
    dme[1] = false;
    dir_.Write("vxvrnd.dat", VorFile(dme));
  }
  // The field whose value stands in the bar colours (0 on 3).
  int HighlightedRow() {
    int found = 0;
    for (int row : {9, 10, 11, 14})
      if (machine_->video().Attr(row - 1, 64) == 0x30) found = found ? -1 : row;
    return found;
  }
  size_t Beeps() { return BeepCount(*machine_); }
};

TEST_F(SelectionScreenTest, TheFirstSelectionIsListedBesideTheCriteria) {
  EXPECT_EQ(RunModule(""), "");
  EXPECT_EQ(Rows(), SelectionScreen({kFirstRoute}));
  pc::TextVideo& video = machine_->video();
  EXPECT_EQ(video.Attr(0, 0), 0x30);   // title bar
  EXPECT_EQ(video.Attr(3, 7), 0x17);   // entry number, ColorText on ColorBack
  EXPECT_EQ(video.Attr(3, 13), 0x1E);  // name, ColorValue
  EXPECT_EQ(video.Attr(6, 39), 0x17);  // panel frame
  EXPECT_EQ(video.Attr(24, 0), 0x30);  // key bar
  EXPECT_EQ(HighlightedRow(), 9);
  EXPECT_EQ(video.Attr(8, 67), 0x17);  // only the three value cells
}

// The criteria cursor moves in the ring 0, 1, 2, 5.
TEST_F(SelectionScreenTest, TheCursorSkipsTheEmptyRowsAndWrapsAround) {
  struct Case {
    std::string keys;
    int row;
    std::string bar;
  } cases[] = {
      {"{Up}", 14, kDistanceBar},
      {"{Up}{Up}", 11, kOptionBar},
      {"{Down}{Down}", 11, kOptionBar},
      {"{Down}{Down}{Down}", 14, kDistanceBar},
      {"{Down}{Down}{Down}{Down}", 9, kOptionBar},
      {"{Enter}", 10, kOptionBar},
      {"{Up}{Enter}", 9, kOptionBar},
  };
  for (const Case& c : cases) {
    Reset();
    Prepare();
    RunModule(c.keys);
    EXPECT_EQ(HighlightedRow(), c.row) << c.keys;
    EXPECT_EQ(Row(25), std::string(c.bar == kOptionBar ? 4 : 3, ' ') + c.bar) << c.keys;
  }
}

// Every cell the program wrote, in order, to see what showed for a moment.
struct CellWrite {
  int row, column;  // from 1
  char ch;
  uint8_t attr;
};

class WrittenCells {
 public:
  explicit WrittenCells(pc::Machine& machine) {
    machine.video().WatchWrites([this](int row, int column, uint8_t ch, uint8_t attr) {
      writes_.push_back({row + 1, column + 1, static_cast<char>(ch), attr});
    });
  }
  // Where the text was first or last written whole at that place; -1 if never.
  long FirstText(int row, int column, const std::string& text) const {
    for (long i = 0; static_cast<size_t>(i) < writes_.size(); ++i)
      if (Whole(i, row, column, text)) return i;
    return -1;
  }
  long LastText(int row, int column, const std::string& text) const {
    for (long i = static_cast<long>(writes_.size()) - static_cast<long>(text.size()); i >= 0; --i)
      if (Whole(i, row, column, text)) return i;
    return -1;
  }
  bool Whole(long i, int row, int column, const std::string& text) const {
    if (i < 0 || static_cast<size_t>(i) + text.size() > writes_.size()) return false;
    for (size_t k = 0; k < text.size(); ++k) {
      const CellWrite& w = writes_[static_cast<size_t>(i) + k];
      if (w.row != row || w.column != column + static_cast<int>(k) || w.ch != text[k]) return false;
    }
    return true;
  }
  // What a cell held just before write number `before`.
  char CellBefore(long before, int row, int column) const {
    for (long i = before - 1; i >= 0; --i) {
      const CellWrite& w = writes_[static_cast<size_t>(i)];
      if (w.row == row && w.column == column) return w.ch;
    }
    return ' ';
  }
  const CellWrite& At(long i) const { return writes_[static_cast<size_t>(i)]; }

 private:
  std::vector<CellWrite> writes_;
};

// A changed criterion runs the selection again: the names go, "One Moment
// Please" stands in their place while "Checking" blinks at each step.
TEST_F(SelectionScreenTest, ARerunBlanksTheNamesAndShowsItIsWorking) {
  WrittenCells cells(*machine_);
  RunModule("N");
  long one = cells.LastText(6, 15, "One");
  ASSERT_GT(one, cells.FirstText(4, 14, "KMCI"));  // after the first list
  EXPECT_GE(cells.LastText(7, 14, "Moment"), one);
  EXPECT_GE(cells.LastText(8, 14, "Please"), one);
  std::string left;  // what the list's name column held as "One" came up
  for (int row = 4; row <= 23; ++row)
    for (int column = 14; column <= 27; ++column)
      if (cells.CellBefore(one, row, column) != ' ')
        left.push_back(cells.CellBefore(one, row, column));
  EXPECT_EQ(left, "");
  long checking = cells.LastText(10, 14, "Checking");
  ASSERT_GT(checking, one);
  EXPECT_TRUE(cells.At(checking).attr & pc::TextVideo::kBlinkBit);
}

TEST_F(SelectionScreenTest, YOnOnlyDmeSwitchesTheOthersOffAndYOnVorSwitchesItOffAgain) {
  RunModule("Y");
  EXPECT_EQ(ws_->SelectOption, (std::array<std::string, 5>{"YES", "NO ", "NO ", "NO ", "NO "}));
  // Kirksville has no DME: Macon takes its place.
  EXPECT_EQ(Rows(), SelectionScreen(
                        {{"KMCI", "BQS", "MCM", "BRL", "BDF", "KORD"}, 0, {"YES", "NO ", "NO "}}));
  EXPECT_EQ(HighlightedRow(), 10);

  Reset();
  Prepare();
  ws_->SelectOption[3] = "YES";
  RunModule("YY");  // the cursor moved on to VOR after the first
  EXPECT_EQ(ws_->SelectOption, (std::array<std::string, 5>{"NO ", "YES", "NO ", "NO ", "NO "}));
  EXPECT_EQ(Rows(), SelectionScreen(
                        {{"KMCI", "BQS", "IRK", "BRL", "BDF", "KORD"}, 0, {"NO ", "YES", "NO "}}));
  EXPECT_EQ(HighlightedRow(), 11);
}

TEST_F(SelectionScreenTest, NOnEveryOptionLeavesOnlyTheEndsUnlessAHiddenOptionIsOn) {
  RunModule("NNN");
  EXPECT_EQ(Rows(),
            SelectionScreen({{"KMCI", "KORD"}, 0, {"NO ", "NO ", "NO "}, " 60", kDistanceBar, 4}));
  Reset();
  Prepare();
  ws_->SelectOption[3] = "YES";  // the "/N" points, not on the panel
  RunModule("NNN");
  EXPECT_EQ(
      Rows(),
      SelectionScreen(
          {{"KMCI", "KEOKUK    /N", "KORD"}, 0, {"NO ", "NO ", "NO "}, " 60", kDistanceBar, 4}));
}

TEST_F(SelectionScreenTest, TypedDistancesAreLimitedToTenAndTwoHundred) {
  const std::vector<std::string> every_ten = {
      "KMCI", "BQS",        "MCM", "KIRKSVILLE",   "FORT MADISON", "BURLINGTON", "BRL",
      "GBG",  "HOME STRIP", "PIA", "ILLINOIS VAL", "DUPAGE",       "KORD"};
  struct Case {
    std::string keys;
    float spacing;
    std::vector<std::string> route;
  } cases[] = {
      {"{Up}5{Enter}", 10, every_ten},
      {"{Up}999{Enter}", 200, {"KMCI", "IRK", "KORD"}},
      {"{Up}{Bksp}0{Bksp}12{Bksp}{Bksp}1{Enter}", 10, every_ten},  // 1 after the corrections
  };
  for (const Case& c : cases) {
    Reset();
    Prepare();
    RunModule(c.keys);
    EXPECT_EQ(ws_->VorSpacing, c.spacing) << c.keys;
    EXPECT_EQ(run_->selection().window().SpacingLow, c.spacing / 2);
    EXPECT_EQ(run_->selection().window().SpacingHigh, c.spacing * 1.5f);
    EXPECT_EQ(Rows(), SelectionScreen(
                          {c.route, 0, {"NO ", "YES", "YES"}, common::UsingWhole(c.spacing, 3)}))
        << c.keys;
    EXPECT_EQ(HighlightedRow(), 9) << c.keys;
  }
}

TEST_F(SelectionScreenTest, AFourthDigitDiscardsTheEntryAndMovesOn) {
  RunModule("{Up}1234");
  EXPECT_EQ(ws_->VorSpacing, 60);
  EXPECT_EQ(Rows(), SelectionScreen({kFirstRoute}));
  EXPECT_EQ(HighlightedRow(), 9);
}

TEST_F(SelectionScreenTest, WhileDigitsAreTypedEscapeCancelsThemAndPageKeysOnlyBeep) {
  RunModule("{Up}12");
  EXPECT_EQ(Rows(),
            SelectionScreen({kFirstRoute, 0, {"NO ", "YES", "YES"}, " 12", kTypingBar, 12}));
  EXPECT_EQ(HighlightedRow(), 14);

  Reset();
  Prepare();
  size_t before = Beeps();
  RunModule("{Up}12{PgDn}{Down}x{Esc}");
  EXPECT_EQ(Beeps() - before, 3u);
  EXPECT_EQ(Rows(),
            SelectionScreen({kFirstRoute, 0, {"NO ", "YES", "YES"}, " 60", kDistanceBar, 4}));
  EXPECT_EQ(HighlightedRow(), 14);
  EXPECT_EQ(ws_->VorSpacing, 60);

  Reset();
  Prepare();
  RunModule("{Up}12{Esc}{Esc}");  // the second Escape asks to leave
  EXPECT_EQ(Row(1), std::string(27, ' ') + "Escape To The Worksheet");
}

// A route of 92 points, 10 nm apart on a meridian.
class LongRouteScreenTest : public ::testing::Test, public PlannerFixture {
 protected:
  void SetUp() override { Prepare(); }
  void Prepare() {
    planner_testing::FillKansasCityToChicago(*ws_);
    for (int n = 1; n <= 1500; ++n) ws_->VorIdent[static_cast<size_t>(n)].clear();
    ws_->LibraryCount = {0, 0, 0, 0};
    std::vector<planner_testing::Entry> entries;
    for (int n = 1; n <= 179; ++n) entries.push_back({n, Ident(n), n / 6.0f, 80});
    planner_testing::AddEntries(*ws_, entries);
    planner_testing::SetRoute(*ws_, {0, "EQUATOR", 0, 80}, {0, "NORTH 30", 30, 80});
    ws_->VorSpacing = 10;
  }
  // "A01" .. "A99", "B00" ..
  static std::string Ident(int n) {
    return {static_cast<char>('A' + n / 100), static_cast<char>('0' + n % 100 / 10),
            static_cast<char>('0' + n % 10)};
  }
  size_t Beeps() { return BeepCount(*machine_); }
  ListView Page(int top) {
    std::vector<std::string> names = {"EQUATOR"};
    for (int n = 1; n <= 90; ++n) names.push_back(Ident(n));
    names.push_back("NORTH 30");
    return {names, top, {"NO ", "YES", "YES"}, " 10"};
  }
};

TEST_F(LongRouteScreenTest, PgUpStaysOnTheFirstPageAndPgDnFromEightyOneWrapsToOne) {
  struct Case {
    std::string keys;
    int top;
  } cases[] = {
      {"{PgUp}", 0},
      {"{PgDn}", 20},
      {"{PgDn}{PgDn}{PgDn}{PgDn}", 80},  // 81..92, then empty names
      {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", 0},
      {"{PgDn}{PgDn}{PgUp}", 20},
  };
  for (const Case& c : cases) {
    Reset();
    Prepare();
    RunModule(c.keys);
    EXPECT_EQ(Rows(), SelectionScreen(Page(c.top))) << c.keys;
  }
}

TEST_F(LongRouteScreenTest, EscapeAsksFirstAndNoReturnsToTheSamePage) {
  RunModule("{PgDn}{PgDn}{Esc}");
  ExpectedScreen question;
  question.Put(1, 28, "Escape To The Worksheet");
  question.Put(8, 10, "This will return to the worksheet without adding any");
  question.Put(9, 10, "of the automatically selected waypoints to your current route.");
  question.Put(12, 10, "Are you sure you wish to do this (Y/N)?");
  question.Put(25, 33, "MAKE SELECTION");
  EXPECT_EQ(Rows(), question.Rows());

  for (const char* answer : {"N", "n", "{Esc}"}) {
    Reset();
    Prepare();
    size_t before = Beeps();
    RunModule(std::string("{PgDn}{PgDn}{Esc}x") + answer);
    EXPECT_EQ(Beeps() - before, 1u);  // x means nothing here
    EXPECT_EQ(Rows(), SelectionScreen(Page(40))) << answer;
  }
}

TEST_F(LongRouteScreenTest, YesToTheQuestionLeavesWithoutHandingAnythingBack) {
  ws_->WsParam[20] = -1;
  ws_->WsParam[100] = 0;
  EXPECT_EQ(RunModule("{Esc}y"), "vxrt");
  EXPECT_EQ(ws_->WsParam[20], -1);
  EXPECT_EQ(ws_->WsParam[100], 0);
  EXPECT_EQ(ws_->WsParam[101], 0);
}

TEST_F(SelectionScreenTest, WHandsBackTheRouteFromDepartureToDestination) {
  ws_->WsParam[20] = -1;
  EXPECT_EQ(RunModule("{PgDn}w"), "vxrt");
  std::vector<float> handed(ws_->WsParam.begin() + 100, ws_->WsParam.begin() + 109);
  EXPECT_EQ(handed, (std::vector<float>{7, 1501, 13, 2, 4, 4501, 1507, 1502, 0}));
  EXPECT_EQ(ws_->WsParam[20], -1);
  EXPECT_EQ(ws_->SelectOption[1], "YES");  // the criteria go back as they are
}

TEST_F(SelectionScreenTest, WorksFromTheDistanceFieldAndAltQLeavesAnywhere) {
  EXPECT_EQ(RunModule("{Up}W"), "vxrt");
  EXPECT_EQ(ws_->WsParam[100], 7);
  for (const char* keys : {"{AltQ}", "{Up}1{AltQ}", "{Esc}{AltQ}"}) {
    Reset();
    Prepare();
    EXPECT_EQ(RunModule(keys), "vxrt") << keys;
    EXPECT_EQ(ws_->WsParam[20], 99) << keys;
    EXPECT_EQ(ws_->WsParam[100], 0) << keys;
  }
}

TEST_F(SelectionScreenTest, OtherKeysBeepAndChangeNothing) {
  size_t before = Beeps();
  RunModule("x5{F2}{Up}Y{Bksp}{Down}");
  EXPECT_EQ(Beeps() - before, 5u);
  EXPECT_EQ(Rows(), SelectionScreen({kFirstRoute}));
  EXPECT_EQ(HighlightedRow(), 9);
}

// F1 shows the list's keys; any key goes back to the list as it was, the
// digits of a distance being typed included, and is used up.
TEST_F(SelectionScreenTest, F1ShowsTheKeysAndAnyKeyGoesBack) {
  RunModule("{F1}");
  EXPECT_NE(Row(1).find("S E L E C T I O N   H E L P"), std::string::npos) << Row(1);
  for (const char* keys : {"", "{Up}8"}) {
    SCOPED_TRACE(keys);
    Reset();
    Prepare();
    RunModule(keys);
    const std::string before = planner_testing::ScreenSnapshot(*machine_);
    size_t beeps = Beeps();
    Reset();
    Prepare();
    RunModule(std::string(keys) + "{F1}x");
    EXPECT_EQ(planner_testing::ScreenSnapshot(*machine_), before);
    EXPECT_EQ(Beeps(), beeps);
  }
  Reset();
  Prepare();
  RunModule("{Up}8{F1}x0{Enter}");
  EXPECT_EQ(ws_->VorSpacing, 80);
}

// The graphic display is text only for now: the two great-circle distances
// for five seconds, then the list again.
TEST_F(SelectionScreenTest, GShowsTheTwoDistancesForFiveSecondsThenTheListAgain) {
  std::vector<std::string> shown;
  int ticks_shown = 0;
  pc::Interrupts& interrupts = machine_->interrupts();
  interrupts.SetVector(pc::int_no::kUserTick, interrupts.Install([&](pc::Registers&) {
    if (testing_support::Row(*machine_, 10).find("Indirect") == std::string::npos) return;
    if (shown.empty()) shown = Rows();
    ++ticks_shown;
  }));
  RunModule("{PgDn}g");
  ASSERT_FALSE(shown.empty());
  EXPECT_NEAR(ticks_shown, 91, 1);
  EXPECT_EQ(Rows(), SelectionScreen({kFirstRoute, 20}));  // back on the page it was on

  const std::string indirect = "Indirect distance..: ";
  const std::string direct = "Direct distance....: ";
  ASSERT_EQ(shown[9].substr(0, 19 + indirect.size()), std::string(19, ' ') + indirect);
  ASSERT_EQ(shown[10].substr(0, 19 + direct.size()), std::string(19, ' ') + direct);
  // Independent great-circle figures: KMCI to KORD is about 351 nm.
  auto arc = [](double lat1, double lon1, double lat2, double lon2) {
    const double r = std::numbers::pi / 180;
    double q = std::sin(lat1 * r) * std::sin(lat2 * r) +
               std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
    return std::acos(q) / r * 60;
  };
  const double route[][2] = {{39.293334, 94.729315}, {39.630556, 93.875278}, {40.135028, 92.591722},
                             {40.723444, 90.925889}, {40.95, 90.2},          {41.360092, 89.153175},
                             {41.968995, 87.931532}};
  double flown = 0;
  for (int i = 0; i < 6; ++i)
    flown += arc(route[i][0], route[i][1], route[i + 1][0], route[i + 1][1]);
  EXPECT_NEAR(std::stod(shown[9].substr(19 + indirect.size())), flown, 0.1);
  EXPECT_NEAR(std::stod(shown[10].substr(19 + direct.size())),
              arc(39.293334, 94.729315, 41.968995, 87.931532), 0.1);
  // Only the distances are on that screen.
  shown[9].clear();
  shown[10].clear();
  EXPECT_EQ(shown, std::vector<std::string>(25, ""));
}

TEST_F(SelectionScreenTest, VAndJAskForDiskThreeThenOpenTheAirwayForm) {
  EXPECT_EQ(RunModule("{PgDn}v{AltQ}"), "vxrt");  // disk #3 is not in the drive
  EXPECT_EQ(Row(12), std::string(19, ' ') + "Insert Ventrolux disk #3 in the data drive.");
  EXPECT_EQ(ws_->WsParam[20], 99);

  struct Case {
    const char* key;
    const char* title;
  } cases[] = {{"V", "A U T O M A T I C   V I C T O R   R O U T E"},
               {"j", "A U T O M A T I C   J E T   R O U T E"}};
  for (const Case& c : cases) {
    Reset();
    Prepare();
    dir_.Write("vxaws.exe", "");
    RunModule(std::string("{PgDn}") + c.key);  // the keys run out on the airway form
    EXPECT_NE(Row(1).find(c.title), std::string::npos) << c.key;
    Reset();
    Prepare();
    size_t before = Beeps();
    RunModule(std::string("{PgDn}") + c.key + "{Esc}");
    EXPECT_EQ(Beeps(), before) << c.key;
    EXPECT_EQ(Rows(), SelectionScreen({kFirstRoute, 20})) << c.key;
    EXPECT_EQ(run_->airways().airway_form().AirwayKind, 0);
  }
}

TEST_F(SelectionScreenTest, ARedrawDropsRepeatedLastPointsAndTheAirwayFormsVors) {
  RunModule("");
  planner::PlannedRoute& p = run_->context().plan();
  // An airway route that ended on the destination three times.
  p.PlanCount = 4;
  p.PlanIdent[2] = "IRK";
  p.PlanNavaid[2] = 2;
  for (size_t i = 3; i <= 5; ++i) {
    p.PlanIdent[i] = "KORD";
    p.PlanNavaid[i] = 1502;
    p.PlanLat[i] = 41.97f;
  }
  p.PlanCount = 5;
  run_->selection_screen().state().ListTop = 20;
  run_->selection_screen().RedrawSelectionScreen();
  EXPECT_EQ(p.PlanCount, 3);
  EXPECT_EQ(p.PlanNavaid[4], 0);
  EXPECT_EQ(p.PlanIdent[4], "");
  EXPECT_EQ(p.PlanLat[4], 0);
  EXPECT_EQ(Rows(), SelectionScreen({{}, 20}));  // the page it was on

  // VORs the airway form added to the candidates go, and the destination
  // comes back at the end of the route.
  int count = run_->selection().candidates().CandCount;
  run_->airways().airway_form().AddedVorCount = 2;
  p.PlanCount = 2;
  run_->selection_screen().RedrawSelectionScreen();
  EXPECT_EQ(run_->selection().candidates().CandCount, count - 2);
  EXPECT_EQ(run_->airways().airway_form().AddedVorCount, 0);
  EXPECT_EQ(Rows(), SelectionScreen({{"KMCI", "IRK", "KORD"}}));

  // A departure that is no library entry is never dropped.
  p.PlanCount = 1;
  p.PlanNavaid[1] = 0;
  run_->selection_screen().RedrawSelectionScreen();
  EXPECT_EQ(p.PlanCount, 1);
}

}  // namespace
