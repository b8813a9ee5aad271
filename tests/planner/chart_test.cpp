// The chart window, the furniture shared by the pictures and the radar
// overlay, checked on the chart tables, the texts and the pixels drawn.
#include <gtest/gtest.h>

#include "common/basic_format.h"
#include "planner/chart/chart_furniture.h"
#include "planner/chart/chart_window.h"
#include "planner/chart/digit_strokes.h"
#include "planner/chart/radar_overlay.h"
#include "planner/distance.h"
#include "support/test_machine.h"

namespace {

using planner::ChartState;

class ChartTest : public ::testing::Test {
 protected:
  ChartTest() {
    ws_->WsParam[common::param::kDisplayAdapter] = 2;
    m_->SetVideoCard(pc::VideoCard::kEga);
  }
  // A chart around the points, framed and in the plotting window.
  void ChartAround(float min_lat, float max_lat, float min_lon, float max_lon) {
    chart_.bounds = {min_lat, max_lat, min_lon, max_lon};
    planner::ComputeChartWindow(chart_);
    furniture_.DrawChartFrame();
  }
  // A chart of a given width in nautical miles, centred at 40 N 100 W.
  void ChartOfWidth(float miles) {
    float half_degrees = miles / 1.15f / 2 / 60;
    ChartAround(40 - half_degrees, 40 + half_degrees, 100, 100);
  }
  std::string Row(int row) { return testing_support::Row(*m_, row); }

  std::unique_ptr<pc::Machine> m_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  ChartState chart_;
  planner::ChartFurniture furniture_{*m_, *ws_, chart_};
};

TEST_F(ChartTest, ANorthSouthRouteGetsASquareOfItsLengthCentredOnIt) {
  chart_.bounds = {40, 44, 100, 100};
  chart_.WindowOnly = true;
  planner::ComputeChartWindow(chart_);
  const planner::ChartWindow& w = chart_.window;
  float extent = planner::GreatCircleDistance(100, 40, 100, 44);
  EXPECT_FLOAT_EQ(w.ChartWidth, 1.15f * extent);
  EXPECT_NEAR((w.NorthLimit + w.SouthLimit) / 2, 42, 0.01);
  EXPECT_NEAR((w.EastLimit + w.WestLimit) / 2, 100, 0.01);
  EXPECT_NEAR(w.NorthLimit - w.SouthLimit, 4 * 1.15, 0.01);
  EXPECT_GT(w.WestLimit, w.EastLimit);  // west longitudes are positive
  EXPECT_EQ(w.XOrigin, w.WestLimit);
  float span = w.WestLimit - w.EastLimit;
  EXPECT_FLOAT_EQ(w.WindowLeft, -0.04f * span);
  EXPECT_FLOAT_EQ(w.WindowRight, 1.4f * span);
  float height = w.NorthLimit - w.SouthLimit;
  EXPECT_FLOAT_EQ(chart_.bounds.MinLat, w.SouthLimit - 0.05f * height);
  EXPECT_FLOAT_EQ(chart_.bounds.MaxLat, w.NorthLimit + 0.05f * height);
  EXPECT_FALSE(chart_.WindowOnly);
}

TEST_F(ChartTest, ASinglePointGivesAChartOfNoWidthAtThePoint) {
  chart_.bounds = {47.5f, 47.5f, 122.3f, 122.3f};
  planner::ComputeChartWindow(chart_);
  const planner::ChartWindow& w = chart_.window;
  EXPECT_EQ(w.ChartWidth, 0);
  for (float lat : {w.NorthLimit, w.SouthLimit}) EXPECT_NEAR(lat, 47.5f, 1e-4);
  for (float lon : {w.EastLimit, w.WestLimit}) EXPECT_NEAR(lon, 122.3f, 1e-4);
  // Labels of such a chart still land on the screen.
  EXPECT_GE(furniture_.ChartLabelRow(47.5f), 1);
  EXPECT_GE(furniture_.ChartLabelColumn(122.3f), 1);
}

TEST_F(ChartTest, PointAtDistanceGoesTheRightWay) {
  planner::LatLon north = planner::PointAtDistance(40, 100, 60, 0);
  EXPECT_NEAR(north.lat, 41, 1e-3);
  EXPECT_NEAR(north.lon, 100, 1e-3);
  planner::LatLon east = planner::PointAtDistance(40, 100, 60, 90);
  EXPECT_LT(east.lon, 100);  // east is the smaller west longitude
  EXPECT_NEAR(planner::GreatCircleDistance(100, 40, east.lon, east.lat), 60, 0.2);
}

TEST_F(ChartTest, TheScaleBarFollowsTheChartWidth) {
  struct Case {
    float width;
    std::string label;  // row 23 from column 53, "" for no scale
  } cases[] = {{12, ""},          {12.5f, " 10 nm"},  {120, " 10 nm"},    {121, " 100 nm"},
               {1200, " 100 nm"}, {1201, " 1000 nm"}, {4000, " 1000 nm"}, {4001, ""}};
  for (const Case& c : cases) {
    m_ = testing_support::MakeMachine();
    m_->SetVideoCard(pc::VideoCard::kEga);
    planner::ChartFurniture furniture(*m_, *ws_, chart_);
    chart_ = ChartState{};
    chart_.bounds = {40, 41, 100, 100};
    planner::ComputeChartWindow(chart_);
    chart_.window.ChartWidth = c.width;  // only the width decides
    furniture.DrawChartFrame();
    furniture.DrawScaleBar();
    std::string row = testing_support::Row(*m_, 23);
    EXPECT_EQ(row.size() > 52 ? row.substr(52) : "", c.label) << c.width;
  }
}

TEST_F(ChartTest, TheScaleBarIsAsLongAsItsTickAtTheChartsScale) {
  ChartOfWidth(300);
  furniture_.DrawScaleBar();
  const planner::ChartWindow& w = chart_.window;
  pc::Graphics& g = m_->graphics();
  float y0 = w.WindowSouth + (w.WindowNorth - w.WindowSouth) * 0.1f;
  int y = g.PhysicalY(y0);
  int start = g.PhysicalX(0.88f * w.Span());
  int end = g.PhysicalX(0.88f * w.Span() - w.Span() * 100 / w.ChartWidth);
  const pc::GraphicsVideo& v = m_->graphics_video();
  for (int x = end; x <= start; ++x) EXPECT_NE(v.Pixel(x, y), 0) << x;
  EXPECT_EQ(v.Pixel(start + 1, y), 0);
  EXPECT_EQ(v.Pixel(end - 1, y), 0);
  // End ticks reach five pixels, the inner ones two.
  EXPECT_NE(v.Pixel(start, y - 5), 0);
  EXPECT_EQ(v.Pixel(start, y - 6), 0);
  int inner = g.PhysicalX(0.88f * w.Span() - w.Span() * 100 / w.ChartWidth / 10);
  EXPECT_NE(v.Pixel(inner, y + 2), 0);
  EXPECT_EQ(v.Pixel(inner, y + 3), 0);
}

TEST_F(ChartTest, TheGridStepsTwoDegreesUpTo400MilesAndFourAbove) {
  auto latitude_labels = [&] {
    std::vector<int> labels;
    for (int row = 1; row <= 25; ++row) {
      std::string r = Row(row);
      if (r.size() >= 3 && r[0] == ' ' && std::isdigit(static_cast<unsigned char>(r[1])))
        labels.push_back(std::stoi(r.substr(0, 4)));
      if (!labels.empty() && labels.back() >= 90) labels.pop_back();  // a longitude
    }
    return labels;
  };
  ChartAround(36, 41.5f, 101, 101);  // about 380 nm across
  ASSERT_LE(chart_.window.ChartWidth, 400);
  furniture_.DrawLatLonGrid();
  EXPECT_EQ(latitude_labels(), (std::vector<int>{40, 38, 36}));
  m_ = testing_support::MakeMachine();
  m_->SetVideoCard(pc::VideoCard::kEga);
  planner::ChartFurniture wide(*m_, *ws_, chart_);
  chart_.bounds = {34, 41.5f, 101, 101};  // about 520 nm
  planner::ComputeChartWindow(chart_);
  ASSERT_GT(chart_.window.ChartWidth, 400);
  wide.DrawChartFrame();
  wide.DrawLatLonGrid();
  EXPECT_EQ(latitude_labels(), (std::vector<int>{40, 36}));
}

TEST_F(ChartTest, GridLabelsNearTheTopStayOnRowFour) {
  ChartAround(39.9f, 41.98f, 100, 100);  // 42 lies just inside the north limit
  ASSERT_GT(chart_.window.NorthLimit, 42);
  furniture_.DrawLatLonGrid();
  EXPECT_EQ(Row(4).substr(0, 4), " 42");
  EXPECT_EQ(Row(3), "");
}

TEST_F(ChartTest, ThePaletteFollowsTheMonitorAndTheAdapter) {
  struct Case {
    float adapter, monitor;
    int use_color, route;
  } cases[] = {{2, 1, 1, 14}, {1, 1, 0, 14}, {4, 1, 0, 14}, {2, 3, 0, 7}, {2, 5, 0, 7}};
  for (const Case& c : cases) {
    ws_->WsParam[common::param::kDisplayAdapter] = c.adapter;
    ws_->MonitorKind = c.monitor;
    chart_.FrameOnly = true;
    furniture_.DrawChartFrame();
    EXPECT_EQ(furniture_.palette().UseColor, c.use_color) << c.adapter << " " << c.monitor;
    EXPECT_EQ(furniture_.palette().ColorRoute, c.route);
    EXPECT_EQ(furniture_.palette().ColorGrid, c.route == 14 ? 11 : 7);
    EXPECT_FALSE(chart_.FrameOnly);
  }
}

TEST_F(ChartTest, WithoutGraphicsTheFrameLeavesAClearedTextScreenAndLabelsStillLand) {
  ws_->WsParam[common::param::kDisplayAdapter] = 0;
  m_->console().Print("OLD TEXT");
  ChartAround(40, 42, 100, 102);
  EXPECT_FALSE(m_->graphics_video().Active());
  EXPECT_EQ(Row(1), "");
  furniture_.PlotChartPoint(41, 101, "MID", 11);
  EXPECT_EQ(Row(furniture_.ChartLabelRow(41)).find("MID"),
            static_cast<size_t>(furniture_.ChartLabelColumn(101) - 1));
  furniture_.DrawLatLonGrid();  // nothing in text mode
  EXPECT_EQ(testing_support::Row(*m_, 24), "");
}

TEST_F(ChartTest, TheRadarOverlaySkipsPointsOnALimitAndDrawsIndexOneInItsOwnStyle) {
  ChartAround(40, 42, 100, 102);
  const planner::ChartWindow& w = chart_.window;
  ws_->WptName[1] = "ONE ";
  ws_->WptPos[1] = {41, 101};
  ws_->WptName[2] = "EDGE";
  ws_->WptPos[2] = {41, w.EastLimit};  // exactly on the limit
  ws_->WptName[8] = "INSIDE";
  ws_->WptPos[8] = {40.5f, 100.5f};
  planner::DrawRadarOverlay(*m_, *ws_, chart_, furniture_);
  auto label_at = [&](float lat, float lon) {
    std::string row = Row(furniture_.ChartLabelRow(lat) + 1);
    size_t column = static_cast<size_t>(furniture_.ChartLabelColumn(lon) - 2);
    return row.size() > column ? row.substr(column, 3) : "";
  };
  EXPECT_EQ(label_at(41, 101), "ONE");
  EXPECT_EQ(label_at(40.5f, 100.5f), "IDE");
  EXPECT_EQ(label_at(41, w.EastLimit), "");
  // Index 1 in colour 12; the first list's entries in ColorRadar.
  EXPECT_EQ(m_->graphics_video()
                    .Text(furniture_.ChartLabelRow(41), furniture_.ChartLabelColumn(101) - 2)
                    .attr &
                15,
            12);
  // WsParam(35) above 0 turns the overlay off.
  m_->graphics().Screen(pc::video_mode::kEga640x350);
  ws_->WsParam[common::param::kNoOverlay] = 1;
  planner::DrawRadarOverlay(*m_, *ws_, chart_, furniture_);
  EXPECT_EQ(label_at(41, 101), "");
}

// The digit glyphs as pixels, from the lower left corner: rows from the top.
TEST(DigitStrokes, EachDigitDrawsItsGlyphAndMovesOn) {
  struct Case {
    int digit;
    std::vector<std::string> rows;  // five rows, the glyph's top first
    int advance;
  } cases[] = {
      {1, {"..##", "..##", "..##", "..##", "..##"}, 7},
      {0, {"######", "#...##", "#...##", "#...##", "######"}, 9},
      {7, {"#####", "...##", "...##", "...##", "...##"}, 8},
  };
  for (const Case& c : cases) {
    auto m = testing_support::MakeMachine();
    m->SetVideoCard(pc::VideoCard::kEga);
    m->graphics().Screen(pc::video_mode::kEga640x350);
    m->graphics().Draw("C15");
    // Start at (100, 100) without leaving a dot.
    m->graphics().Pset(100, 100, 0);
    planner::DrawDigit(m->graphics(), c.digit);
    for (size_t r = 0; r < c.rows.size(); ++r) {
      std::string row;
      for (size_t x = 0; x < c.rows[r].size(); ++x)
        row += m->graphics_video().Pixel(100 + static_cast<int>(x), 96 + static_cast<int>(r)) ? '#'
                                                                                              : '.';
      EXPECT_EQ(row, c.rows[r]) << "digit " << c.digit << " row " << r;
    }
    // The pen ends where the next glyph starts.
    m->graphics().Draw("C14 R0");
    int lit_at_advance = 0;
    for (int x = 0; x < 12; ++x)
      lit_at_advance += m->graphics_video().Pixel(100 + x, 100) == 14 ? x + 1 : 0;
    EXPECT_EQ(lit_at_advance, c.advance + 1) << "digit " << c.digit;
  }
}

}  // namespace
