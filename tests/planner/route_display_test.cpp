// Key G's route chart on a hand-made route: its texts, the numbering of the
// points, the list's pages, the keys, and the text-only path.
#include <gtest/gtest.h>

#include <cmath>

#include "common/chain.h"
#include "common/printer_type.h"
#include "planner/chart/route_display.h"
#include "screen_snapshot.h"
#include "support/test_machine.h"

namespace {

using planner::RouteDisplay;

std::string Blocks(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "█";
  return s;
}

class RouteDisplayTest : public ::testing::Test {
 protected:
  RouteDisplayTest() { SetAdapter(2); }
  // A new machine for the next case of a table.
  void Reset() {
    m_ = testing_support::MakeMachine();
    screen_ = std::make_unique<planner::Screen>(*m_, *ws_);
    SetAdapter(ws_->WsParam[common::param::kDisplayAdapter]);
  }
  void SetAdapter(float adapter) {
    ws_->WsParam[common::param::kDisplayAdapter] = adapter;
    m_->SetVideoCard(adapter == 0   ? pc::VideoCard::kMda
                     : adapter == 1 ? pc::VideoCard::kCga
                     : adapter == 4 ? pc::VideoCard::kHercules
                                    : pc::VideoCard::kEga);
  }
  // n points a degree of latitude apart, named P1, P2...
  void RouteOf(int n) {
    plan_.PlanCount = n;
    for (int i = 1; i <= n; ++i) {
      plan_.PlanLat[static_cast<size_t>(i)] = 30 + 0.5f * i;
      plan_.PlanLon[static_cast<size_t>(i)] = 100;
      plan_.PlanIdent[static_cast<size_t>(i)] = "P" + std::to_string(i);
    }
  }
  // Runs the display with the keys; true when it returned (Escape).
  bool Show(const std::string& keys) {
    m_->keyboard().SetScript(pc::KeyScript(keys));
    RouteDisplay::Hooks hooks;
    hooks.alt_q = [] { throw common::ChainRequest{"vxrt"}; };
    hooks.print = [this] { ++prints_; };
    try {
      RouteDisplay(*m_, *ws_, *screen_, chart_, plan_, candidates_, hooks).Run();
      return true;
    } catch (const pc::KeyScriptEnded&) {
      return false;
    }
  }
  std::string Row(int row) { return testing_support::Row(*m_, row); }
  // Whether a number's glyph stands above and right of point i, beyond the
  // point's circle.
  bool Numbered(int i) {
    pc::Graphics& g = m_->graphics();
    int x = g.PhysicalX(std::fabs(100 - chart_.window.XOrigin));
    int y = g.PhysicalY(plan_.PlanLat[static_cast<size_t>(i)]);
    int lit = 0;
    for (int dy = -10; dy <= -4; ++dy)
      for (int dx = 5; dx <= 16; ++dx) lit += m_->graphics_video().Pixel(x + dx, y + dy) != 0;
    return lit > 0;
  }

  std::unique_ptr<pc::Machine> m_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  std::unique_ptr<planner::Screen> screen_ = std::make_unique<planner::Screen>(*m_, *ws_);
  planner::ChartState chart_;
  planner::PlannedRoute plan_;
  planner::CandidateTable candidates_;
  int prints_ = 0;
};

TEST_F(RouteDisplayTest, ThePictureCarriesItsTitleNorthMarkListDistancesAndKeyBar) {
  RouteOf(3);
  ASSERT_FALSE(Show(""));
  EXPECT_TRUE(m_->graphics_video().Active());
  EXPECT_EQ(Row(1), Blocks(18) + " G R A P H I C   R O U T E    D I S P L A Y " + Blocks(18));
  EXPECT_EQ(Row(3).substr(57, 3), "↑");
  EXPECT_EQ(Row(4).substr(57, 1), "N");
  EXPECT_EQ(Row(2).substr(61), "  1 P1");
  EXPECT_EQ(Row(4).substr(61), "  3 P3");
  EXPECT_EQ(Row(5).substr(61), "  4");
  EXPECT_EQ(Row(21).substr(61), " 20");
  EXPECT_EQ(Row(22).substr(61), "Direct (nm)..:   60");
  EXPECT_EQ(Row(23).substr(61), "Indirect.....:   60");
  EXPECT_EQ(Row(24).substr(61), "Difference...:    0");
  EXPECT_EQ(Row(25), Blocks(9) + " Esc     PgDn     PgUp     Radar     VOR     Airport    Print " +
                         Blocks(9));
}

TEST_F(RouteDisplayTest, LongRoutesAreNumberedEverySecondOrFifthPoint) {
  struct Case {
    int n;
    std::vector<int> numbered, bare;
  } cases[] = {{20, {1, 2, 20}, {}}, {21, {2, 4, 20}, {1, 3, 21}}, {41, {5, 10, 40}, {4, 6, 41}}};
  for (const Case& c : cases) {
    Reset();
    RouteOf(c.n);
    Show("");
    for (int i : c.numbered) EXPECT_TRUE(Numbered(i)) << c.n << " points, point " << i;
    for (int i : c.bare) EXPECT_FALSE(Numbered(i)) << c.n << " points, point " << i;
  }
}

TEST_F(RouteDisplayTest, TheListPagesByTwentyAndPgDnFromTheLastPageWrapsToTheFirst) {
  RouteOf(95);
  Show("{PgUp}");
  EXPECT_EQ(Row(2).substr(61), "  1 P1");
  Show("{PgDn}{PgDn}{PgDn}{PgDn}");
  EXPECT_EQ(Row(2).substr(61), " 81 P81");
  EXPECT_EQ(Row(16).substr(61), " 95 P95");
  EXPECT_EQ(Row(17).substr(61), " 96");  // past the route: the number alone
  Show("{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}");
  EXPECT_EQ(Row(2).substr(61), "  1 P1");
  Show("{PgDn}{PgUp}{PgUp}");
  EXPECT_EQ(Row(2).substr(61), "  1 P1");
}

TEST_F(RouteDisplayTest, PrintingNeedsAPrinterTypeAndOtherKeysBeep) {
  RouteOf(3);
  ws_->WsParam[common::param::kPrinterType] = 10;
  size_t tones = m_->speaker().Tones().size();
  Show("PX");
  EXPECT_EQ(prints_, 0);
  EXPECT_EQ(m_->speaker().Tones().size(), tones + 2);
  ws_->WsParam[common::param::kPrinterType] = 20;
  Show("p");
  EXPECT_EQ(prints_, 1);
}

// P without a printer says why on the bottom row until the next key; F1
// shows the keys. Either way the next key finds the chart as it was.
TEST_F(RouteDisplayTest, NoPrinterMessageAndHelpLeaveTheChartAsItWas) {
  RouteOf(3);
  ws_->WsParam[common::param::kPrinterType] = 10;
  EXPECT_FALSE(Show("P"));
  EXPECT_EQ(Row(25).substr(0, std::string(common::kNoPrinterMessage).size()),
            common::kNoPrinterMessage);
  EXPECT_FALSE(Show("{F1}"));
  EXPECT_NE(Row(1).find("R O U T E   C H A R T   H E L P"), std::string::npos) << Row(1);
  EXPECT_FALSE(Show(""));
  EXPECT_FALSE(Show(""));
  const std::string chart = planner_testing::ScreenSnapshot(*m_);
  size_t tones = m_->speaker().Tones().size();
  EXPECT_FALSE(Show("Px"));
  EXPECT_EQ(planner_testing::ScreenSnapshot(*m_), chart);
  EXPECT_FALSE(Show("{F1}x"));
  EXPECT_EQ(planner_testing::ScreenSnapshot(*m_), chart);
  EXPECT_EQ(m_->speaker().Tones().size(), tones + 2);  // P and the first x
}

TEST_F(RouteDisplayTest, EscapeGoesBackToTheTextScreenWithTheCursorHidden) {
  RouteOf(3);
  EXPECT_TRUE(Show("{Esc}"));
  EXPECT_FALSE(m_->graphics_video().Active());
  EXPECT_FALSE(m_->video().CursorVisible());
  EXPECT_THROW(Show("{AltQ}"), common::ChainRequest);
}

TEST_F(RouteDisplayTest, RVAndADrawOverThePictureAndKeepIt) {
  RouteOf(3);
  candidates_.CandCount = 2;
  candidates_.CandNavaid[1] = 12;  // a VOR
  candidates_.CandLat[1] = 31.2f;
  candidates_.CandLon[1] = 100.3f;
  candidates_.CandNavaid[2] = 1600;  // an airport
  candidates_.CandLat[2] = 31.4f;
  candidates_.CandLon[2] = 99.7f;
  Show("");
  int plain = 0;
  auto lit = [&] {
    int n = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) n += m_->graphics_video().Pixel(x, y) != 0;
    return n;
  };
  plain = lit();
  Reset();
  Show("V");
  int with_vor = lit();
  Reset();
  Show("VA");
  EXPECT_GT(with_vor, plain);
  EXPECT_GT(lit(), with_vor);
  EXPECT_EQ(Row(2).substr(61), "  1 P1");
}

TEST_F(RouteDisplayTest, WithoutGraphicsTheDistancesShowForFiveSecondsOrUntilAKey) {
  SetAdapter(0);
  RouteOf(3);
  int64_t start = m_->clock().Ticks();
  EXPECT_TRUE(Show(""));
  EXPECT_NEAR(static_cast<double>(m_->clock().Ticks() - start), 91, 2);
  EXPECT_EQ(Row(10).substr(19, 24), "Indirect distance..: 60.");
  EXPECT_EQ(Row(11).substr(19, 20), "Direct distance....:");
  EXPECT_FALSE(m_->graphics_video().Active());
  start = m_->clock().Ticks();
  EXPECT_TRUE(Show("{Wait 10}x"));
  EXPECT_LT(m_->clock().Ticks() - start, 20);
}

TEST_F(RouteDisplayTest, ARouteOfOnePointOpensNothing) {
  RouteOf(1);
  EXPECT_TRUE(Show(""));
  EXPECT_FALSE(m_->graphics_video().Active());
}

}  // namespace
