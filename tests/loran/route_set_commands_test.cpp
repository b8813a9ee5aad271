#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "loran/route_set_record.h"
#include "loran_session.h"
#include "pc/dos_codes.h"

namespace {

using loran_testing::GridRow;

class RouteSetCommandsTest : public loran_testing::LoranSession {
 protected:
  void SetUp() override {
    LoranSession::SetUp();
    SetPoints({"KLAX", "SAN DIEGO INTL AIRPORT", "PDZ"});
  }
  // A route set file whose used positions carry these names.
  void WriteSetFile(const std::map<int, std::string>& names, int records) {
    std::string bytes;
    for (int n = 1; n <= records; ++n) {
      auto it = names.find(n);
      loran::RouteTableType routes{};
      routes[1][1] = static_cast<int16_t>(n);
      bytes += it == names.end() ? loran::DeletedRouteSetRecord()
                                 : loran::BuildRouteSetRecord({}, routes, it->second);
    }
    dir_.Write("vxazl.dat", bytes);
  }
  std::string Record(int n) {
    return File("vxazl.dat").substr(static_cast<size_t>(n - 1) * 400, 400);
  }
  // The screen at every clock tick, to see what a pause shows.
  void WatchScreen() {
    machine_->interrupts().SetVector(pc::int_no::kUserTick,
                                     machine_->interrupts().Install([this](pc::Registers&) {
                                       seen_.push_back(testing_support::Rows(*machine_));
                                     }));
  }
  // How many ticks showed this text on the row.
  size_t TicksShowing(int row, const std::string& text) {
    return static_cast<size_t>(std::count_if(seen_.begin(), seen_.end(), [&](const auto& rows) {
      return rows[static_cast<size_t>(row - 1)] == text;
    }));
  }
  std::vector<std::vector<std::string>> seen_;
};

const std::string kNote = "NOTE: This will overwrite a current Route Set";

TEST_F(RouteSetCommandsTest, SavingIntoPositionFiveOfANewFileMakesTwoThousandBytes) {
  ws_->RouteNavaid[1] = 120;
  ws_->RouteNavaid[50] = 1234;  // left over beyond the worksheet's rows
  EXPECT_EQ(Run("1{Down}2{F2}{Home}{Down}3S5{Enter}  First Trip {Enter}"), kScriptEnded);
  std::string bytes = File("vxazl.dat");
  ASSERT_EQ(bytes.size(), 2000u);
  EXPECT_EQ(bytes.substr(0, 1600), std::string(1600, '\0'));
  loran::RouteTableType routes{};
  routes[1][1] = 1;
  routes[1][2] = 3;
  routes[2][3] = 2;
  loran::NavaidList navaids{};
  navaids[1] = 120;
  navaids[2] = 1502;
  navaids[3] = 1503;
  EXPECT_EQ(Record(5), loran::BuildRouteSetRecord(navaids, routes, "First Trip"));
  EXPECT_EQ(ws_->RouteNavaid[50], 0);
  EXPECT_FALSE(State().SetModified);
  EXPECT_EQ(State().RouteSetNames[5], "First Trip");
  EXPECT_FALSE(HasFile("vxazl.new"));
  // Back on the programming screen, as it was.
  EXPECT_EQ(Row(1), std::string(17, ' ') + "L O N G   R A N G E R   P R O G R A M M I N G");
  EXPECT_EQ(Row(24), std::string(29, ' ') + "Current Loran Route: 2");
  EXPECT_EQ(Beeps(), 0u);
  // Saved, so Esc leaves without the question.
  EXPECT_EQ(Run("1S5{Enter}{Enter}{Esc}"), "vxrt");
}

TEST_F(RouteSetCommandsTest, TheListShowsEveryPositionAndItsName) {
  WriteSetFile({{1, "Home Run"}, {20, "   Padded"}, {21, "Coast"}, {40, std::string(30, 'Z')}}, 40);
  EXPECT_EQ(Run("S"), kScriptEnded);
  EXPECT_EQ(Row(1), std::string(21, ' ') + "Current List of Saved LORAN Route Sets");
  EXPECT_EQ(Row(3), " 1 Home Run" + std::string(28, ' ') + "21  Coast");
  EXPECT_EQ(Row(4), " 2" + std::string(37, ' ') + "22");
  EXPECT_EQ(Row(22), "20 Padded" + std::string(30, ' ') + "40  " + std::string(30, 'Z'));
  EXPECT_EQ(Row(24), std::string(9, ' ') + "Save LORAN Route Set in position number: _");
  EXPECT_EQ(Row(25), std::string(35, ' ') + "Make Entry");
  EXPECT_EQ(Attr(3, 1), 0x07);
  EXPECT_EQ(Attr(3, 4), 0x0F);
  EXPECT_EQ(Attr(24, 51), 0x0F);  // the entry in ColorValue
}

TEST_F(RouteSetCommandsTest, OverwritingShowsTheNoteForTwoSecondsAndEnterKeepsTheOldName) {
  WriteSetFile({{3, "Old Trip"}}, 4);
  WatchScreen();
  Run("2S3{Enter}{Enter}");
  // The beep, then two seconds of 18.2 ticks.
  size_t note_ticks = TicksShowing(25, std::string(17, ' ') + kNote);
  EXPECT_GE(note_ticks, 4u + 36u);
  EXPECT_LE(note_ticks, 4u + 38u);
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_EQ(File("vxazl.dat").size(), 1600u);
  EXPECT_EQ(loran::RecordName(Record(3)), "Old Trip");
  EXPECT_EQ(loran::RecordRouteTable(Record(3))[1][2], 1);
  EXPECT_EQ(Record(4), loran::DeletedRouteSetRecord());
}

TEST_F(RouteSetCommandsTest, RefusedEntriesBeepAndWriteNothing) {
  struct Case {
    std::string keys;
    size_t beeps;
  } cases[] = {
      {"1S2{Enter}A{Enter}", 1},      // a name of one character
      {"1S2{Enter}  A  {Enter}", 1},  // one character once trimmed
      {"1S2{Enter}{Enter}", 1},       // no name and no old one
      {"1S2{Enter}{Esc}", 1},         // Esc at the name
      {"1S{Esc}", 0},                 // Esc at the position: no beep
      {"1S{Enter}", 1},               // position 0
      {"1S-1{Enter}", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.keys), kScriptEnded) << c.keys;
    EXPECT_EQ(Beeps(), c.beeps) << c.keys;
    EXPECT_FALSE(HasFile("vxazl.dat")) << c.keys;
    EXPECT_TRUE(State().SetModified) << c.keys;
    EXPECT_EQ(Row(3), GridRow({"1 KLAX"})) << c.keys;  // the programming screen again
    machine_ = testing_support::MakeMachine();
  }
}

TEST_F(RouteSetCommandsTest, AFileThatCannotBeReadOrWrittenLosesNothing) {
  WriteSetFile({{1, "Kept"}}, 2);
  std::string before = File("vxazl.dat");
  WatchScreen();
  // The disk is full.
  testing_support::FileSizeLimit full_disk(before.size() / 2);
  Run("1S2{Enter}New Set{Enter}");
  // Three seconds to read it, then the programming screen again.
  EXPECT_GE(TicksShowing(9, std::string(4, ' ') + "│    Cannot write vxazl.dat." +
                                std::string(42, ' ') + "│"),
            55u);
  EXPECT_GE(TicksShowing(10, std::string(4, ' ') + "│    The route set was not saved." +
                                 std::string(37, ' ') + "│"),
            55u);
  EXPECT_EQ(Row(3), GridRow({"1 KLAX"}));
  EXPECT_EQ(File("vxazl.dat"), before);
  EXPECT_TRUE(State().SetModified);
  EXPECT_EQ(State().RouteSetNames[2], "");
  Run("D1{Enter}");
  EXPECT_EQ(File("vxazl.dat"), before);
  EXPECT_EQ(State().RouteSetNames[1], "Kept");
}

TEST_F(RouteSetCommandsTest, DeleteOfPositionSevenLeavesABlankRecordAndAnEmptyListEntry) {
  WriteSetFile({{6, "Six"}, {7, "Seven"}, {8, "Eight"}}, 8);
  std::string before = File("vxazl.dat");
  EXPECT_EQ(Run("1D7{Enter}S"), kScriptEnded);
  std::string after = File("vxazl.dat");
  ASSERT_EQ(after.size(), 3200u);
  EXPECT_EQ(Record(7), loran::DeletedRouteSetRecord());
  EXPECT_EQ(after.substr(370 + 6 * 400, 30), std::string(30, ' '));
  EXPECT_EQ(after.substr(0, 2400), before.substr(0, 2400));
  EXPECT_EQ(after.substr(2800), before.substr(2800));
  EXPECT_EQ(Row(8), " 6 Six" + std::string(33, ' ') + "26");
  EXPECT_EQ(Row(9), " 7" + std::string(37, ' ') + "27");
  EXPECT_TRUE(State().SetModified);  // the routes on the screen are not touched
  EXPECT_EQ(State().RouteTable[1][1], 1);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(RouteSetCommandsTest, DeleteOrRecallOfAFreePositionOnlyBeeps) {
  WriteSetFile({{2, "X"}, {3, "Used"}}, 3);  // a name of one character counts as free
  std::string before = File("vxazl.dat");
  for (const char* keys :
       {"D1{Enter}", "D2{Enter}", "D9{Enter}", "R1{Enter}", "R2{Enter}", "D{Esc}", "R{Esc}"}) {
    EXPECT_EQ(Run(keys), kScriptEnded) << keys;
    EXPECT_EQ(File("vxazl.dat"), before) << keys;
    EXPECT_EQ(ws_->RouteCount, 3) << keys;
  }
  EXPECT_EQ(Beeps(), 5u);
}

TEST_F(RouteSetCommandsTest, RecallOfAUsedPositionEmptiesTheRouteAndAsksTheWorksheet) {
  WriteSetFile({{12, "Twelve"}}, 12);
  ws_->RouteNavaid[99] = 7;
  ws_->WsParam[20] = 0;
  EXPECT_EQ(Run("1R12{Enter}"), "vxrt");  // no question though a point was placed
  EXPECT_EQ(ws_->WsParam[20], 80);
  EXPECT_EQ(ws_->WsParam[4], 12);
  EXPECT_EQ(ws_->RouteCount, 0);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(ws_->RouteNavaid[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(Row(12), std::string(29, ' ') + "One Moment Please");
}

TEST_F(RouteSetCommandsTest, TheReturnFromARecallRestoresTheRoutesOfTheSet) {
  loran::RouteTableType routes{};
  routes[1][1] = 2;
  routes[1][2] = 45;   // beyond the worksheet's three points
  routes[1][3] = 250;  // on no cell at all
  routes[4][9] = 3;
  std::string bytes = std::string(400, '\0') + loran::BuildRouteSetRecord({}, routes, "Restored");
  dir_.Write("vxazl.dat", bytes);
  ws_->WsParam[20] = 80;
  ws_->WsParam[4] = 2;
  Run("");
  EXPECT_EQ(ws_->WsParam[20], 0);
  EXPECT_EQ(State().RouteTable, routes);
  EXPECT_FALSE(State().SetModified);
  EXPECT_EQ(Row(4), GridRow({"1 SAN DIEGO IN"}));
  EXPECT_EQ(Row(7), GridRow({"", "", "2"}));  // point 45: column 3, row 5
  EXPECT_EQ(State().RouteSetNames[2], "Restored");
  // Without 80 the routes start empty.
  ws_->WsParam[20] = 79;
  Run("");
  EXPECT_EQ(State().RouteTable, loran::RouteTableType{});
}

}  // namespace
