#include <gtest/gtest.h>

#include <filesystem>

#include "airway_fixture.h"

namespace {

using airway_testing::AirwayFiles;
using airway_testing::PairBytes;

class LoadAirwaysTest : public airway_testing::AirwayTest {
 protected:
  LoadAirwaysTest() {
    for (int n = 1; n <= 30; ++n) AddVor(n, "V" + std::to_string(n), 40 + n * 0.1f, 100);
    ws_->VorPos[9] = {0.5f, 100};  // no position: dropped from Victor blocks
  }
  // Fills every row with something, so that clearing shows.
  void Scribble() {
    planner::AirwayLinks& links = run_->airways().airway_links();
    for (size_t i = 1; i <= 20; ++i) {
      links.LinkVor[i] = 77;
      links.LinkAirway[i] = 77;
      links.LinkMea[i] = 77;
      links.LinkIntersections[i] = "xx";
    }
  }
  void ExpectEmpty(const std::string& why) {
    const planner::AirwayLinks& links = run_->airways().airway_links();
    for (size_t i = 1; i <= 20; ++i) {
      ASSERT_EQ(links.LinkVor[i], 0) << why << " row " << i;
      ASSERT_EQ(links.LinkAirway[i], 0) << why << " row " << i;
    }
  }
  planner::AirwayLinks& links() { return run_->airways().airway_links(); }
};

TEST_F(LoadAirwaysTest, VictorBlockKeepsLinksInFileOrderAndDropsUnknownNeighbours) {
  AirwayFiles()
      .Victor(1, {{3, 23, 4500, {12, 4000, 7}},
                  {0, 5, 3000, {}},     // no VOR
                  {1501, 5, 3000, {}},  // not a VOR number
                  {9, 5, 3000, {}},     // a VOR without a position
                  {2, 44, 2600, {}}})
      .WriteTo(dir_);
  Scribble();
  EXPECT_TRUE(run_->airways().LoadAirways(1));
  EXPECT_EQ(links().LinkVor[1], 3);
  EXPECT_EQ(links().LinkAirway[1], 23);
  EXPECT_EQ(links().LinkMea[1], 4500);
  EXPECT_EQ(links().LinkIntersections[1], PairBytes(12) + PairBytes(4000) + PairBytes(7));
  EXPECT_EQ(links().LinkVor[2], 2);
  EXPECT_EQ(links().LinkAirway[2], 44);  // the comma's escape
  EXPECT_EQ(links().LinkMea[2], 2600);
  EXPECT_EQ(links().LinkIntersections[2], "");  // a six-character line
  for (size_t i = 3; i <= 20; ++i) {
    EXPECT_EQ(links().LinkVor[i], 0);
    EXPECT_EQ(links().LinkMea[i], 0);
    EXPECT_EQ(links().LinkIntersections[i], "");
  }
}

TEST_F(LoadAirwaysTest, ShortLinesEndTheBlock) {
  for (std::string end : {"", "x", "xy"}) {
    AirwayFiles()
        .VictorLines(1, {end, AirwayFiles::VictorLine({2, 5, 3000, {}}), ""})
        .VictorLines(2, {AirwayFiles::VictorLine({1, 5, 3000, {}}), end,
                         AirwayFiles::VictorLine({3, 5, 3000, {}}), ""})
        .WriteTo(dir_);
    Scribble();
    EXPECT_TRUE(run_->airways().LoadAirways(1));
    ExpectEmpty("end line first, length " + std::to_string(end.size()));
    EXPECT_EQ(links().LinkMea[1], 0);
    EXPECT_EQ(links().LinkIntersections[1], "");
    run_->airways().LoadAirways(2);
    EXPECT_EQ(links().LinkVor[1], 1);
    EXPECT_EQ(links().LinkVor[2], 0) << "length " << end.size();
  }
}

TEST_F(LoadAirwaysTest, AnIndexPositionBelowOneReadsFromTheStart) {
  AirwayFiles().Victor(1, {{4, 8, 5000, {}}}).Victor(2, {{5, 8, 5000, {}}}).WriteTo(dir_);
  std::string index = dir_.Read("vxvarl.dat");
  index.replace(4, 4, AirwayFiles::IndexRecord(-3));
  dir_.Write("vxvarl.dat", index);
  run_->airways().LoadAirways(2);
  EXPECT_EQ(links().LinkVor[1], 4);
}

TEST_F(LoadAirwaysTest, JetCountIsLengthOverFourRoundedHalfToEven) {
  struct Case {
    size_t length;
    int count;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {4, 1}, {6, 2}, {10, 2}, {14, 4}, {48, 12}, {100, 20}};
  for (const Case& c : cases) {
    std::string line;
    for (int k = 1; line.size() < c.length; ++k) line += PairBytes(k) + PairBytes(100 + k);
    line.resize(c.length);
    AirwayFiles().JetLine(1, line).WriteTo(dir_);
    run_->airways().airway_form().AirwayKind = 1;
    Scribble();
    EXPECT_TRUE(run_->airways().LoadAirways(1));
    int filled = 0;
    while (filled < 20 && links().LinkVor[static_cast<size_t>(filled + 1)] != 0) ++filled;
    EXPECT_EQ(filled, c.count) << "length " << c.length;
    if (c.count >= 1) {
      EXPECT_EQ(links().LinkVor[1], 1);
      EXPECT_EQ(links().LinkAirway[1], 101);
    }
    if (c.length == 6) {
      EXPECT_EQ(links().LinkAirway[2], 0);  // a half entry
    }
    for (size_t i = static_cast<size_t>(c.count) + 1; i <= 20; ++i)
      EXPECT_EQ(links().LinkAirway[i], 0);
  }
}

TEST_F(LoadAirwaysTest, JetLoadsKeepVictorAltitudesAndIntersections) {
  AirwayFiles().Victor(1, {{2, 5, 3000, {11}}, {3, 6, 4000, {}}}).Jet(1, {{20, 45}}).WriteTo(dir_);
  run_->airways().LoadAirways(1);
  run_->airways().airway_form().AirwayKind = 1;
  run_->airways().LoadAirways(1);
  EXPECT_EQ(links().LinkVor[1], 20);
  EXPECT_EQ(links().LinkAirway[1], 45);
  EXPECT_EQ(links().LinkMea[1], 3000);
  EXPECT_EQ(links().LinkIntersections[1], PairBytes(11));
  EXPECT_EQ(links().LinkVor[2], 0);
  EXPECT_EQ(links().LinkMea[2], 4000);
}

TEST_F(LoadAirwaysTest, NumbersOutsideTheVorLibraryLoadNothing) {
  AirwayFiles().Victor(1, {{2, 5, 3000, {}}}).WriteTo(dir_);
  Scribble();
  EXPECT_FALSE(run_->airways().LoadAirways(0));
  EXPECT_FALSE(run_->airways().LoadAirways(31));  // beyond LibraryCount(1)
  EXPECT_FALSE(run_->airways().LoadAirways(-1));
  EXPECT_EQ(links().LinkVor[1], 77);
  EXPECT_EQ(links().LinkVor[20], 77);
}

// Damaged or missing files never stop the planner: the VOR simply has no
// links.
TEST_F(LoadAirwaysTest, BrokenFilesGiveAnEmptyTable) {
  struct Case {
    const char* why;
    int airway_kind;
    int vor;
    void (*damage)(const testing_support::TempDir&);
  } cases[] = {
      {"no Victor index", 0, 1,
       [](const auto& d) { std::filesystem::remove(d.path() / "vxvarl.dat"); }},
      {"no Victor data", 0, 1,
       [](const auto& d) { std::filesystem::remove(d.path() / "vxva.dat"); }},
      {"no Jet index", 1, 1,
       [](const auto& d) { std::filesystem::remove(d.path() / "vxjarl.dat"); }},
      {"no Jet data", 1, 1, [](const auto& d) { std::filesystem::remove(d.path() / "vxja.dat"); }},
      {"index shorter than the record", 0, 3, [](const auto&) {}},
      {"index record cut short", 0, 2,
       [](const auto& d) { d.Write("vxvarl.dat", d.Read("vxvarl.dat").substr(0, 6)); }},
      {"Jet index shorter than the record", 1, 3, [](const auto&) {}},
      {"position beyond the data", 0, 1,
       [](const auto& d) { d.Write("vxvarl.dat", AirwayFiles::IndexRecord(5000)); }},
      {"Jet position beyond the data", 1, 1,
       [](const auto& d) { d.Write("vxjarl.dat", AirwayFiles::IndexRecord(5000)); }},
      {"Jet position below one", 1, 1,
       [](const auto& d) { d.Write("vxjarl.dat", AirwayFiles::IndexRecord(0)); }},
      {"block without its end line", 0, 2,
       [](const auto& d) {
         std::string data = d.Read("vxva.dat");
         d.Write("vxva.dat", data.substr(0, data.size() - 2));
       }},
      {"not a number", 0, 1,
       [](const auto& d) { d.Write("vxvarl.dat", std::string("\0\0\xc0\x7f", 4)); }},
  };
  for (const auto& c : cases) {
    AirwayFiles()
        .Victor(1, {{2, 5, 3000, {}}})
        .Victor(2, {{1, 5, 3000, {}}, {3, 6, 3000, {}}})
        .Jet(1, {{2, 45}})
        .Jet(2, {{1, 45}})
        .WriteTo(dir_);
    c.damage(dir_);
    run_->airways().airway_form().AirwayKind = c.airway_kind;
    Scribble();
    EXPECT_TRUE(run_->airways().LoadAirways(static_cast<float>(c.vor))) << c.why;
    ExpectEmpty(c.why);
  }
}

TEST_F(LoadAirwaysTest, FilesAreFoundBehindTheDataPathAsItStands) {
  std::filesystem::create_directories(dir_.path() / "AIR");
  AirwayFiles files;
  files.Victor(1, {{2, 5, 3000, {}}});
  files.WriteTo(dir_);
  for (const char* name : {"vxvarl.dat", "vxva.dat"})
    std::filesystem::rename(dir_.path() / name, dir_.path() / "AIR" / name);
  ws_->DataPath = "D:\\AIR\\";
  run_->airways().LoadAirways(1);
  EXPECT_EQ(links().LinkVor[1], 2);
}

}  // namespace
