#include "loran/route_set_gpx.h"

#include <gtest/gtest.h>

#include "gpx/gpx.h"
#include "loran_session.h"

namespace {

// VOR 120, waypoints 2001 and 1600, by their row texts: the receiver
// numbers them 3, 2, 1 (waypoints first).
void ThreePoints(common::WorksheetState& ws) {
  ws.RouteCount = 3;
  const char* rows[][3] = {{"SEA", "47 26.12", "122 18.58"},
                           {"SEATTLE-T SEA", "47 26.94", "122 18.56"},
                           {"BATTLE GRO BTG", "-45 44.86", "-122 35.50"}};
  float numbers[] = {120, 2001, 1600};
  for (size_t r = 1; r <= 3; ++r) {
    ws.RouteNavaid[r] = numbers[r - 1];
    for (size_t c = 0; c < 3; ++c) ws.RouteText[r][c + 1] = rows[r - 1][c];
  }
}

TEST(RouteSetGpx, NineRoutesWithTheReceiverWaypointNumbers) {
  common::WorksheetState ws;
  ThreePoints(ws);
  loran::RouteTableType routes{};
  routes[1][1] = 1;
  routes[1][2] = 3;
  routes[9][5] = 2;
  std::string text = loran::RouteSetGpxText(ws, routes);
  size_t routes_written = 0;
  for (size_t at = text.find("<rte>"); at != std::string::npos; at = text.find("<rte>", at + 1))
    ++routes_written;
  EXPECT_EQ(routes_written, 9u);
  EXPECT_NE(text.find("<rte>\n    <name>LORAN route 5</name>\n    <number>5</number>\n  </rte>"),
            std::string::npos);
  EXPECT_NE(text.find("<rtept lat=\"-45.747665\" lon=\"122.591667\">\n      <name>01</name>\n"
                      "      <cmt>BATTLE GRO BTG</cmt>\n      <type>airport</type>"),
            std::string::npos)
      << text;
  gpx::ReadResult first = gpx::ReadRoute(text);
  ASSERT_TRUE(first.ok) << first.error;
  ASSERT_EQ(first.points.size(), 2u);
  EXPECT_EQ(first.points[0].name, "03");
  EXPECT_EQ(first.points[0].comment, "SEA");
  EXPECT_EQ(first.points[0].type, "VOR");
  EXPECT_NEAR(first.points[0].latitude, 47.4353, 1e-4);
  EXPECT_NEAR(first.points[0].longitude, -122.3097, 1e-4);
  EXPECT_EQ(first.points[1].name, "01");
  EXPECT_NE(text.find("<name>02</name>\n      <cmt>SEATTLE-T SEA</cmt>"), std::string::npos);
}

class RouteSetGpxScreen : public loran_testing::LoranSession {
 protected:
  // A note as the message row shows it, centred on 80 columns.
  static std::string Centred(const std::string& text) {
    return std::string((80 - text.size()) / 2, ' ') + text;
  }
};

TEST_F(RouteSetGpxScreen, GWritesTheRoutesOrSaysItCannot) {
  ThreePoints(*ws_);
  // Point 1 into position 1 of route 1, then G and a file name.
  Run("1GROUTES.GPX{Enter}");
  ASSERT_TRUE(HasFile("routes.gpx"));
  gpx::ReadResult read = gpx::ReadRoute(File("routes.gpx"));
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.points.size(), 1u);
  EXPECT_EQ(read.points[0].name, "03");
  EXPECT_FALSE(HasFile("routes.gpx.new"));
  // What it wrote stays on the message row until the next key.
  EXPECT_EQ(Row(23), Centred("ROUTES.GPX written: 9 LORAN routes, 1 with points, 1 point in all"));
  Run("1{F3}{Home}123GROUTES.GPX{Enter}Y");
  EXPECT_EQ(Row(23), Centred("ROUTES.GPX written: 9 LORAN routes, 2 with points, 4 points in all"));

  // A folder that is not there: the problem box and its beep, no file, and
  // the reason stays on the screen.
  Run("GNOWHERE\\ROUTES.GPX{Enter}");
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_FALSE(HasFile("nowhere"));
  EXPECT_EQ(Row(23), Centred("Cannot write NOWHERE\\ROUTES.GPX: its folder is not there"));
  Run("GNOWHERE\\ROUTES.GPX{Enter}{Right}");
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(Beeps(), 2u);
  // Names DOS refuses: the problem box, no host file.
  Run("GE*?.GPX{Enter}");
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_FALSE(HasFile("e*?.gpx"));
  Run("GCON{Enter}");
  EXPECT_EQ(Beeps(), 4u);
  EXPECT_FALSE(HasFile("con"));
  Run("G{Esc}");
  EXPECT_EQ(Beeps(), 4u);
  EXPECT_NE(Row(1).find("L O N G"), std::string::npos) << Row(1);
}

// The longest name the field takes is typed inside the box.
TEST_F(RouteSetGpxScreen, TheLongestNameStaysInsideTheBox) {
  ThreePoints(*ws_);
  const std::string name = "D:\\NOWHERE\\A-LONG-FOLDER-NAME\\ROUTES.GPX";
  ASSERT_EQ(name.size(), 40u);
  Run("G" + name);
  // Columns 5 to 75 as code page 437 bytes: the frame and what is inside.
  auto box_row = [this](int row) {
    std::string cells;
    for (int column = 5; column <= 75; ++column)
      cells.push_back(static_cast<char>(machine_->video().Char(row - 1, column - 1)));
    return cells;
  };
  auto inside = [](const std::string& text) {
    std::string inner = "    " + text;
    inner.resize(69, ' ');
    return "\xB3" + inner + "\xB3";
  };
  EXPECT_EQ(box_row(9), inside("GPX file for the nine LORAN routes:"));
  EXPECT_EQ(box_row(10), inside(name + "_"));
  EXPECT_EQ(Row(11).find(name), std::string::npos);  // nothing ran onto the next row
}

// An existing file is replaced only when the pilot says so.
TEST_F(RouteSetGpxScreen, GAsksBeforeReplacingAFile) {
  ThreePoints(*ws_);
  const std::string kept = "<gpx>the pilot's own routes</gpx>";
  dir_.Write("routes.gpx", kept);
  Run("1GROUTES.GPX{Enter}");
  EXPECT_NE(Row(9).find("Replace ROUTES.GPX (y/n)?"), std::string::npos) << Row(9);
  struct Case {
    const char* answer;
    bool replaced;
  } cases[] = {{"n", false}, {"{Esc}", false}, {"q", false}, {"y", true}};
  for (const Case& c : cases) {
    dir_.Write("routes.gpx", kept);
    Run(std::string("1GROUTES.GPX{Enter}") + c.answer + "{Wait 40}");
    EXPECT_EQ(File("routes.gpx") != kept, c.replaced) << c.answer;
    // Back on the programming screen, but for a key that is no answer.
    EXPECT_EQ(Row(9).find("Replace") != std::string::npos, c.answer[0] == 'q') << c.answer;
  }
  EXPECT_NE(File("routes.gpx").find("LORAN route 1"), std::string::npos);
}

}  // namespace
