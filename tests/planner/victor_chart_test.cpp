// The Victor planning chart on a small hand-made network, in text mode:
// the form, the chart's choices and keys, the zoom and the hand-over.
//
//            NOR (41, 100)
//             |  `. V50
//        V10  |    `.
//   DEP  -- STA ---- NEA ---- LST (40, 98)
//             |  V30    V40
//        V20  |
//            SOU (39, 100)
#include "planner/victor_chart/victor_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "airway_fixture.h"
#include "common/basic_format.h"
#include "common/printer_type.h"
#include "library/waypoint_record.h"
#include "planner/distance.h"
#include "planner/print/dump_screen.h"
#include "screen_snapshot.h"

namespace {

using airway_testing::AirwayFiles;
using airway_testing::VictorLink;
using Route = std::vector<float>;

constexpr int kSta = 1, kNea = 2, kNor = 3, kSou = 4, kFarLst = 5, kNol = 7, kLst = 8;
constexpr float kDepartureWaypoint = 1501;    // KSTA: identifier STA
constexpr float kDestinationWaypoint = 1502;  // KLST: identifier LST
constexpr float kNolWaypoint = 1503;          // identifier NOL, a VOR without airways
constexpr float kUnknownWaypoint = 1504;      // identifier XYZ, no VOR
constexpr int kBeep = 800;

std::string WaypointRecord(const std::string& ident) {
  std::string record(vx::library::kWaypointRecordSize, ' ');
  record.replace(24, ident.size(), ident);
  return record;
}

class VictorChartTest : public airway_testing::AirwayTest {
 protected:
  VictorChartTest() {
    AddVor(kSta, "STA", 40, 100);
    AddVor(kNea, "NEA", 40, 99);
    AddVor(kNor, "NOR", 41, 100);
    AddVor(kSou, "SOU", 39.01f, 100);  // as far from LST through it as NOR
    AddVor(kFarLst, "LST", 30, 90);
    AddVor(kNol, "NOL", 35, 95);
    AddVor(kLst, "LST", 40, 98);
    dir_.Write("vxwrnd.dat", WaypointRecord("STA") + WaypointRecord("LST") + WaypointRecord("NOL") +
                                 WaypointRecord("XYZ"));
    dir_.Write("vxaws.exe", "");
    SetDeparture(kDepartureWaypoint, "KDEP", 39.5f, 100.5f);
    SetDestination(kDestinationWaypoint, "KDST", 40.2f, 97.8f);
    for (int x = 1; x <= 2; ++x) {
      ws_->IntersectionName[static_cast<size_t>(x)] = "INT" + std::to_string(x);
      ws_->IntersectionPos[static_cast<size_t>(x)] = {40, 99.5f - x + 1};
    }
    ws_->WsParam[common::param::kRequest] = 1;
    Network({{kNor, 10, 5000, {}}, {kSou, 20, 6000, {}}, {kNea, 30, 4500, {1}}});
  }
  // The network with the starting VOR's links in the given order.
  void Network(std::vector<VictorLink> start_links) {
    AirwayFiles()
        .Victor(kSta, start_links)
        .Victor(kNea, {{kSta, 30, 4500, {}}, {kLst, 40, 3000, {2}}, {kNor, 50, 7000, {}}})
        .Victor(kNor, {{kSta, 10, 5000, {}}, {kNea, 50, 7000, {}}})
        .Victor(kSou, {{kSta, 20, 6000, {}}})
        .Victor(kFarLst, {{kSou, 60, 9000, {}}})
        .Victor(kLst, {{kNea, 40, 3000, {}}})
        .WriteTo(dir_);
  }
  // Runs the chart from its form with a key script: the program chained to,
  // or "" when the script ran out.
  std::string RunChart(const std::string& keys) {
    Keys(keys);
    chart_ = std::make_unique<planner::VictorChart>(run_->context(), run_->airways());
    try {
      chart_->Run();
    } catch (const common::ChainRequest& chain) {
      return chain.program;
    } catch (const pc::KeyScriptEnded&) {
    }
    return "";
  }
  planner::VictorChartTables& Tables() { return chart_->tables(); }
  std::string Row(int row) { return testing_support::Row(*machine_, row); }
  // The cells of a row from a column (1-based) on, count of them or all, as
  // the screen shows them (UTF-8, one character a cell).
  std::string Cells(int row, int from, int count = 80) {
    std::string text = Row(row), out;
    int column = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
      if (starts) ++column;
      if (column >= from && column < from + count) out += text[i];
    }
    return out;
  }
  std::vector<float> Returned() {
    std::vector<float> out;
    int count = static_cast<int>(ws_->WsParam[100]);
    for (int i = 1; i <= count; ++i) out.push_back(ws_->WsParam[static_cast<size_t>(100 + i)]);
    return out;
  }
  int Beeps() const {
    int n = 0;
    for (int f : ToneFrequencies()) n += f == kBeep;
    return n;
  }
  std::unique_ptr<planner::VictorChart> chart_;
};

TEST_F(VictorChartTest, TheFormIsPrefilledFromTheRouteEnds) {
  struct Case {
    float departure, destination;
    float start, last;
    const char* why;
  };
  const Case cases[] = {
      {kDepartureWaypoint, kDestinationWaypoint, kSta, kLst, "identifiers; the highest LST wins"},
      {kNol, kDestinationWaypoint, kNol, kLst, "a VOR is taken without the airway test"},
      {kDepartureWaypoint, kNolWaypoint, kSta, 0, "a waypoint's VOR must be on an airway"},
      {kUnknownWaypoint, kSou, 0, kSou, "no VOR has the identifier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ws_->RouteNavaid[1] = c.departure;
    ws_->RouteNavaid[2] = c.destination;
    EXPECT_EQ(RunChart(""), "");
    EXPECT_EQ(Tables().ChartStartVor, c.start);
    EXPECT_EQ(Tables().ChartLastVor, c.last);
    auto ident = [this](float vor) {
      return vor > 0 ? ws_->VorIdent[static_cast<size_t>(vor)] : "";
    };
    EXPECT_EQ(Cells(10, 20), "Starting VOR in route.....:" + std::string(c.start > 0 ? "   " : "") +
                                 ident(c.start));
    EXPECT_EQ(Cells(11, 20),
              "Last VOR in route.........:" + std::string(c.last > 0 ? "   " : "") + ident(c.last));
  }
  EXPECT_EQ(Row(8), std::string(9, ' ') + "Enter VOR on Victor airway system of your choice.");
  EXPECT_EQ(Row(12), std::string(19, ' ') + "Intersections.............:   YES");
  EXPECT_EQ(Row(13), std::string(19, ' ') + "Continue");
  EXPECT_NE(Row(1).find("V I C T O R   P L A N N I N G   C O M P C H A R T"), std::string::npos);
  EXPECT_NE(Row(25).find("MAKE SELECTION"), std::string::npos);
}

TEST_F(VictorChartTest, FormKeysEnterVorsFlipIntersectionsAndRefuseAnEmptyField) {
  ws_->RouteNavaid[2] = kNolWaypoint;  // the last VOR starts blank
  EXPECT_EQ(RunChart("I"), "");
  EXPECT_EQ(run_->airways().airway_form().IntersectionsOption, "NO ");
  EXPECT_EQ(RunChart("II"), "");
  EXPECT_EQ(run_->airways().airway_form().IntersectionsOption, "YES");

  // Continue with a blank field: a beep, the two-second message, the form.
  EXPECT_EQ(RunChart("C"), "");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Row(20), "");
  EXPECT_EQ(Row(12), std::string(19, ' ') + "Intersections.............:   YES");

  // L: NOL is no airway VOR, SOU is; S: an unknown identifier empties it.
  EXPECT_EQ(RunChart("LNOL"), "");
  EXPECT_EQ(Tables().ChartLastVor, 0);
  EXPECT_EQ(RunChart("Lsou"), "");
  EXPECT_EQ(Tables().ChartLastVor, kSou);
  EXPECT_EQ(Cells(11, 50), "SOU");
  EXPECT_EQ(Row(20), "");
  EXPECT_EQ(RunChart("SQQ{Esc}"), "");
  EXPECT_EQ(Tables().ChartStartVor, 0);
  EXPECT_EQ(Row(10), std::string(19, ' ') + "Starting VOR in route.....:");
}

TEST_F(VictorChartTest, EveryWayOutOfTheScreensChainsWithItsCode) {
  struct Case {
    const char* keys;
    float code;
  };
  const Case cases[] = {
      {"{Esc}", 0},          {"{AltQ}", 99},   {"C{AltQ}", 99},
      {"C{PgDn}{AltQ}", 99}, {"CZ{AltQ}", 99}, {"C{Esc}{AltQ}", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ws_->WsParam[common::param::kRequest] = 1;
    EXPECT_EQ(RunChart(c.keys), "vxrt");
    EXPECT_EQ(ws_->WsParam[common::param::kRequest], c.code);
    EXPECT_EQ(ws_->WsParam[100], 0);
  }
}

TEST_F(VictorChartTest, ChoicesAreRankedByTheDistanceLeftAndEqualOnesKeepTheirOrder) {
  auto remaining = [this](int via) {
    const auto& from = ws_->VorPos[kSta];
    const auto& next = ws_->VorPos[static_cast<size_t>(via)];
    const auto& target = ws_->VorPos[kLst];
    double d1 = planner::GreatCircleDistance(from[1], from[0], next[1], next[0]);
    double d2 = planner::GreatCircleDistance(next[1], next[0], target[1], target[0]);
    return common::RoundHalfEven(static_cast<double>(common::RoundHalfEven(d1)) + d2);
  };
  ASSERT_EQ(remaining(kNor), remaining(kSou));  // north and south mirror each other
  struct Case {
    std::vector<VictorLink> links;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{{kNor, 10, 5000, {}}, {kSou, 20, 6000, {}}, {kNea, 30, 4500, {}}}, {kNea, kNor, kSou}},
      {{{kSou, 20, 6000, {}}, {kNor, 10, 5000, {}}, {kNea, 30, 4500, {}}}, {kNea, kSou, kNor}},
  };
  for (const Case& c : cases) {
    Network(c.links);
    EXPECT_EQ(RunChart("C"), "");
    ASSERT_EQ(Tables().FirstLevelCount, 3);
    for (size_t k = 0; k < 3; ++k) {
      const planner::FirstLevelRow& row = Tables().FirstLevelChoices[k + 1];
      EXPECT_EQ(row.vor, c.order[k]) << k;
      EXPECT_EQ(row.remaining, remaining(row.vor)) << k;
    }
  }
  // The best choice's own links are the second level.
  ASSERT_EQ(Tables().SecondLevelCount, 3);
  EXPECT_EQ(Tables().SecondLevelChoices[2].vor, kLst);

  EXPECT_EQ(Cells(1, 12, 27), "          C O M P C H A R T");
  EXPECT_EQ(Cells(1, 64), "--- From STA ----");
  EXPECT_EQ(Cells(2, 58), "↑     VIA  V#  MEA DIST");
  EXPECT_EQ(Cells(3, 58), "N   █►NEA  30  4.5 " + common::UsingWhole(remaining(kNea), 4));
  EXPECT_EQ(Cells(4, 64), "SOU  20  6.0 " + common::UsingWhole(remaining(kSou), 4));
  EXPECT_EQ(Cells(24, 64), "---- To LST -----");
  EXPECT_EQ(Cells(25, 13), "[up & down]    [ENTER]    Zoom    [ESC]   [PgDn]   Print");
}

TEST_F(VictorChartTest, TheCursorWrapsBothWays) {
  struct Case {
    const char* keys;
    int row;
  };
  const Case cases[] = {
      {"C{Up}", 5},
      {"C{Up}{Down}", 3},
      {"C{Down}", 4},
      {"C{Down}{Down}{Down}", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunChart(c.keys), "");
    EXPECT_EQ(Tables().ChoiceCursor, c.row - 2);
    for (int row = 3; row <= 5; ++row) EXPECT_EQ(Cells(row, 62, 2), row == c.row ? "█►" : "  ");
  }
}

TEST_F(VictorChartTest, TheSecondLevelOverlaysThePanelUntilAKey) {
  EXPECT_EQ(RunChart("C{PgDn}"), "");
  EXPECT_EQ(Cells(1, 62), "  2nd Level Choice");
  EXPECT_EQ(Cells(2, 62), "   VOR   V#   MEA");
  EXPECT_EQ(Cells(3, 62), "   STA   30   4.5");
  EXPECT_EQ(Cells(4, 62), "   LST   40   3.0");
  EXPECT_EQ(Cells(5, 62), "   NOR   50   7.0");
  EXPECT_EQ(Row(25), std::string(19, ' ') + "Press any key to continue...");

  EXPECT_EQ(RunChart("C{Down}{PgUp}x"), "");
  EXPECT_EQ(Tables().ChoiceCursor, 1);
  EXPECT_EQ(Cells(1, 62), "  --- From STA ----");
  EXPECT_EQ(Cells(3, 62, 5), "█►NEA");
  EXPECT_EQ(Cells(4, 62, 15), "  NOR  10  5.0 ");
  EXPECT_EQ(Cells(25, 13), "[up & down]    [ENTER]    Zoom    [ESC]   [PgDn]   Print");
}

TEST_F(VictorChartTest, PrintSendsTheChartAsItIsAFormFeedAndTheReset) {
  struct Case {
    float type;
    size_t capacity;
    const char* ending;  // after the picture
    int beeps;
  };
  const Case cases[] = {
      {20, SIZE_MAX, "\f\x1b@", 0},
      {30, SIZE_MAX, "\f", 0},
      {20, 100, "", 1},  // the printer gives up in the picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto printer = std::make_unique<testing_support::FakePrinter>(c.capacity);
    std::shared_ptr<std::string> received = printer->received();
    machine_ = testing_support::MakeMachine(std::move(printer));
    machine_->SetVideoCard(pc::VideoCard::kEga);
    machine_->dos().MapDrive('D', dir_.Str());
    run_ = std::make_unique<planner::PlannerRun>(*machine_, *ws_);
    ws_->WsParam[common::param::kDisplayAdapter] = 2;
    ws_->WsParam[common::param::kPrinterType] = c.type;
    EXPECT_EQ(RunChart("CP"), "");
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(Cells(1, 64), "--- From STA ----");
    if (c.beeps > 0) {
      EXPECT_EQ(received->size(), 100u);
      continue;
    }
    // What went out is the undithered picture still on the screen.
    std::string printed = *received;
    received->clear();
    int lpt = 1;
    planner::DumpScreen(*machine_, c.type == 30 ? "100" : "", lpt, 0);
    ASSERT_GT(received->size(), 1000u);
    EXPECT_EQ(printed, *received + c.ending);
  }
}

TEST_F(VictorChartTest, PrinterTypeTenOnlyBeeps) {
  ws_->WsParam[common::param::kPrinterType] = 10;
  EXPECT_EQ(RunChart("CP"), "");
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Cells(1, 64), "--- From STA ----");
}

// P without a printer also says why on the bottom row, until the next key,
// which acts as usual on the chart as it was.
TEST_F(VictorChartTest, PWithoutAPrinterSaysSoOnTheBottomRow) {
  ws_->WsParam[common::param::kPrinterType] = 10;
  EXPECT_EQ(RunChart("CP"), "");
  EXPECT_EQ(Row(25), common::kNoPrinterMessage);
  RunChart("C");
  RunChart("C");
  const std::string chart = planner_testing::ScreenSnapshot(*machine_);
  int beeps = Beeps();
  EXPECT_EQ(RunChart("CPx"), "");
  EXPECT_EQ(planner_testing::ScreenSnapshot(*machine_), chart);
  EXPECT_EQ(Beeps(), beeps + 2);
}

// F1 on the form, the chart and the zoom names that screen's keys; any key
// goes back to the screen exactly as it was, and is used up.
TEST_F(VictorChartTest, F1ShowsEachScreensKeysAndAnyKeyGoesBack) {
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"", "V I C T O R   P L A N N I N G   C O M P C H A R T   H E L P"},
      {"C", "V I C T O R   P L A N N I N G   C O M P C H A R T   H E L P"},
      {"CZ", "Z O O M   C O M P C H A R T   H E L P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunChart(c.keys);
    RunChart(c.keys);  // from the same screen as the run with the help
    const std::string before = planner_testing::ScreenSnapshot(*machine_);
    int beeps = Beeps();
    EXPECT_EQ(RunChart(std::string(c.keys) + "{F1}x"), "");
    EXPECT_EQ(planner_testing::ScreenSnapshot(*machine_), before);
    EXPECT_EQ(Beeps(), beeps);
    RunChart(std::string(c.keys) + "{F1}");
    EXPECT_NE(Row(1).find(c.title), std::string::npos) << Row(1);
  }
}

TEST_F(VictorChartTest, TheLastVorAsksAndNoGoesOnFromItThenYesHandsTheRouteOver) {
  struct Case {
    const char* keys;
    Route route;
  };
  const Case cases[] = {
      {"C{Enter}{Enter}Y",
       {kDepartureWaypoint, kSta, 6001, kNea, 6002, kLst, kDestinationWaypoint}},
      {"IC{Enter}{Enter}Y", {kDepartureWaypoint, kSta, kNea, kLst, kDestinationWaypoint}},
      {"C{Enter}{Enter}N{Esc}y",
       {kDepartureWaypoint, kSta, 6001, kNea, 6002, kLst, kDestinationWaypoint}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ws_->WsParam[common::param::kRequest] = 1;
    ws_->WsParam[100] = 0;
    EXPECT_EQ(RunChart(c.keys), "vxrt");
    EXPECT_EQ(ws_->WsParam[common::param::kRequest], 0);
    EXPECT_EQ(Returned(), c.route);
  }

  EXPECT_EQ(RunChart("C{Enter}{Enter}"), "");
  EXPECT_EQ(Row(11), std::string(19, ' ') + "Return to worksheet (Y/N)?");
  EXPECT_EQ(Tables().PlanLeg[2].airway, 30);
  EXPECT_EQ(Tables().PlanLeg[3].airway, 40);
  EXPECT_EQ(Tables().PlanLeg[3].mea, 3000);
  EXPECT_EQ(RunChart("C{Enter}{Enter}N"), "");
  EXPECT_EQ(Cells(1, 64), "--- From LST ----");
  EXPECT_EQ(Cells(3, 62, 5), "█►NEA");
}

TEST_F(VictorChartTest, TheRouteStopsGrowingWhereTheDestinationStillFits) {
  std::string keys = "C";
  for (int i = 0; i < 50; ++i) keys += "{Enter}{Down}{Enter}";  // to NEA and back to STA
  EXPECT_EQ(RunChart(keys + "{Enter}"), "");
  EXPECT_EQ(run_->context().plan().PlanCount, 102);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(RunChart(keys + "{Enter}{Esc}Y"), "vxrt");
  ASSERT_EQ(ws_->WsParam[100], 103);
  EXPECT_EQ(ws_->WsParam[203], kDestinationWaypoint);
}

TEST_F(VictorChartTest, TheTextChartIsAMapOfIdentifiers) {
  EXPECT_EQ(RunChart("C"), "");
  EXPECT_FALSE(machine_->graphics().Active());
  planner::ChartFurniture furniture(*machine_, *ws_, run_->context().chart());
  for (int vor : {kLst, kNor, kSou, kNea, kSta}) {
    const auto& pos = ws_->VorPos[static_cast<size_t>(vor)];
    EXPECT_EQ(Cells(furniture.ChartLabelRow(pos[0]), furniture.ChartLabelColumn(pos[1]), 3),
              ws_->VorIdent[static_cast<size_t>(vor)]);
  }
  EXPECT_EQ(Cells(furniture.ChartLabelRow(39.5f), furniture.ChartLabelColumn(100.5f), 3), "DEP");
}

TEST_F(VictorChartTest, AVorWithoutAirwaysGivesAnEmptyChart) {
  // As the first chart there is no choice at all: the route goes back as it
  // stands.
  ws_->RouteNavaid[1] = kNol;
  EXPECT_EQ(RunChart("C"), "vxrt");
  EXPECT_EQ(Returned(), (Route{kNol, kNol, kDestinationWaypoint}));

  // Reached on the way, it lists nothing and offers nothing to select: not
  // the choices of the chart before.
  Network({{kNol, 70, 2000, {}}});
  ws_->RouteNavaid[1] = kDepartureWaypoint;
  ws_->WsParam[common::param::kRequest] = 1;
  EXPECT_EQ(RunChart("C{Enter}{Enter}{Down}{PgDn}"), "");
  EXPECT_EQ(Planned(), (Route{kDepartureWaypoint, kSta, kNol}));
  EXPECT_EQ(Tables().FirstLevelCount, 0);
  EXPECT_EQ(Tables().SecondLevelCount, 0);
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(Cells(2, 62), "   VOR   V#   MEA");
  EXPECT_EQ(Cells(3, 64), "");
}

// The zoom on DEP STA NOR NEA LST, reached after N at the question.
constexpr const char* kToZoom = "C{Down}{Enter}{Enter}{Enter}NZ";

TEST_F(VictorChartTest, TheZoomListsTheRouteLegByLeg) {
  EXPECT_EQ(RunChart(kToZoom), "");
  EXPECT_EQ(Cells(1, 26, 27), "Z O O M   C O M P C H A R T");
  EXPECT_EQ(Cells(2, 58), "↑     From V#  MEA   To");
  EXPECT_EQ(Cells(3, 58, 1), "N");
  EXPECT_EQ(Cells(3, 62), "█►DEP  - - - -  STA");
  EXPECT_EQ(Cells(4, 62), "  STA  10  5.0  NOR");
  EXPECT_EQ(Cells(5, 62), "  NOR  50  7.0  NEA");
  EXPECT_EQ(Cells(6, 62), "  NEA  40  3.0  LST");
  EXPECT_EQ(Cells(7, 62), "  LST  - - - -");
  EXPECT_EQ(Cells(8, 62), "");
  EXPECT_EQ(Cells(25, 5), "↓    ↑     Radar    [PgUp]    [PgDn]    [DEL]      [ESC]");
  // The last VOR is labelled with the destination's identifier.
  planner::ChartFurniture furniture(*machine_, *ws_, run_->context().chart());
  const auto& lst = ws_->VorPos[kLst];
  EXPECT_EQ(Cells(furniture.ChartLabelRow(lst[0]), furniture.ChartLabelColumn(lst[1]), 3), "DST");

  struct Case {
    const char* keys;
    int page;
    const char* row3;
  };
  const Case pages[] = {
      {"{PgDn}", 2, "█►"},
      {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", 1, "█►DEP  - - - -  STA"},
      {"{PgUp}", 1, "█►DEP  - - - -  STA"},
      {"R", 1, "█►DEP  - - - -  STA"},  // no radar on the text screen
      {"{Up}", 1, "  DEP  - - - -  STA"},
  };
  for (const Case& c : pages) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunChart(std::string(kToZoom) + c.keys), "");
    EXPECT_EQ(Tables().ZoomPage, c.page);
    EXPECT_EQ(Cells(3, 62), c.row3);
  }
  EXPECT_EQ(Tables().ZoomCursor, 20);
  EXPECT_EQ(Cells(22, 62), "█►");
}

TEST_F(VictorChartTest, DelTakesAPointOutAndRepairsTheLegs) {
  // A point in the middle: the new leg NEA has no airway, the ones after
  // keep theirs.
  EXPECT_EQ(RunChart(std::string(kToZoom) + "{Down}{Down}{Del}"), "");
  EXPECT_EQ(Planned(), (Route{kDepartureWaypoint, kSta, kNea, kLst}));
  EXPECT_EQ(Cells(4, 62), "  STA  - - - -  NEA");
  EXPECT_EQ(Cells(5, 62), "  NEA  40  3.0  LST");
  EXPECT_EQ(Cells(6, 62), "  LST  - - - -");
  EXPECT_EQ(Cells(7, 62), "");
  EXPECT_EQ(Tables().ZoomCursor, 1);

  // The last entry: the one before it becomes the chart's current VOR.
  EXPECT_EQ(RunChart(std::string(kToZoom) + "{Down}{Down}{Down}{Down}{Del}{Esc}"), "");
  EXPECT_EQ(Planned(), (Route{kDepartureWaypoint, kSta, kNor, kNea}));
  EXPECT_EQ(Tables().PlanLeg[4].airway, 0);
  EXPECT_EQ(Cells(1, 64), "--- From NEA ----");

  // The departure, the starting VOR and rows past the end stay.
  for (const char* keys : {"{Del}", "{Down}{Del}", "{Up}{Del}"}) {
    SCOPED_TRACE(keys);
    int beeps = Beeps();
    EXPECT_EQ(RunChart(std::string(kToZoom) + keys), "");
    EXPECT_EQ(Planned(), (Route{kDepartureWaypoint, kSta, kNor, kNea, kLst}));
    EXPECT_EQ(Beeps(), beeps + 1);
  }
}

TEST_F(VictorChartTest, AfterTheZoomTheRouteGoesOnAndBackWithItsIntersections) {
  // Without NOR the route runs STA NEA LST again, on airways that have
  // intersections.
  EXPECT_EQ(RunChart(std::string(kToZoom) + "{Down}{Down}{Del}{Esc}{Esc}Y"), "vxrt");
  EXPECT_EQ(Returned(),
            (Route{kDepartureWaypoint, kSta, 6001, kNea, 6002, kLst, kDestinationWaypoint}));
}

}  // namespace
