#include <string>

#include "common/basic_format.h"
#include "common/printer_type.h"
#include "pc/key_codes.h"
#include "planner/help_pages.h"
#include "planner/table_index.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

constexpr int kPanelLeft = 62;
constexpr int kPanelBlanks = 19;  // columns 62 to 80
constexpr int kKeyRowBlanks = 62;
constexpr int kIdentWidth = 3;
constexpr int kAirwayWidth = 3;
constexpr int kMeaWidth = 4;
constexpr double kFeetPerThousand = 1000;
// The destination goes after the last chosen VOR, so a selection must leave
// its entry free.
constexpr int kLastChartEntry = PlannedRoute::kStorage - 2;

bool IsKey(const std::string& key, uint8_t code) {
  return key == std::string(1, static_cast<char>(code));
}

}  // namespace

void VictorChart::ChartKeys() {
  Screen& screen = context_.screen();
  for (;;) {
    std::string key = UpperKey(screen.ReadKey());
    if (key == kAltQKey) LeaveWithAltQ();
    if (key == kF1Key) {
      screen.ShowHelp(VictorChartHelp());
      continue;
    }
    if (key.size() == 2 && key[0] == '\0') {
      auto scan = static_cast<uint8_t>(key[1]);
      if ((scan == pc::key::kUp || scan == pc::key::kDown) && tables_.FirstLevelCount > 0) {
        EraseChoiceCursor();
        int& cursor = tables_.ChoiceCursor;
        cursor += scan == pc::key::kUp ? -1 : 1;
        if (cursor < 1) cursor = tables_.FirstLevelCount;
        if (cursor > tables_.FirstLevelCount) cursor = 1;
        DrawChoiceCursor();
      } else if (scan == pc::key::kPgUp || scan == pc::key::kPgDn) {
        ShowSecondLevel();
      } else {
        screen.Beep();
      }
      continue;
    }
    if (IsKey(key, pc::key::kEscape)) {
      AskReturnToWorksheet();
      return;
    }
    if (IsKey(key, pc::key::kEnter)) {
      if (SelectChoice()) return;
      screen.Beep();
    } else if (key == "P" && !common::PrinterIs(ws_, common::PrinterType::kNone)) {
      PrintChartScreen();
    } else if (key == "P") {
      screen.RefuseWithoutPrinter();
    } else if (key == "Z") {
      RunZoom();
      return;
    } else {
      screen.Beep();
    }
  }
}

// The row under the cursor becomes the next route point. False, with
// nothing changed, when there is no row or no room left in the route.
bool VictorChart::SelectChoice() {
  PlannedRoute& plan = context_.plan();
  if (tables_.FirstLevelCount == 0 || plan.PlanCount >= kLastChartEntry) return false;
  const FirstLevelRow& row = tables_.FirstLevelChoices[static_cast<size_t>(tables_.ChoiceCursor)];
  auto n = static_cast<size_t>(plan.PlanCount);
  tables_.PlanLeg[n] = {row.airway, row.mea};
  ++n;
  size_t vor = TableIndex(static_cast<float>(row.vor), common::library::kVorCount);
  plan.PlanNavaid[n] = static_cast<float>(row.vor);
  plan.PlanIdent[n] = ws_.VorIdent[vor];
  plan.PlanLat[n] = ws_.VorPos[vor][0];
  plan.PlanLon[n] = ws_.VorPos[vor][1];
  plan.PlanCount = static_cast<int>(n);
  if (plan.PlanNavaid[n] == tables_.ChartLastVor) AskReturnToWorksheet();
  return true;
}

// A temporary view of the best choice's own choices over the panel; the map
// stays as it is.
void VictorChart::ShowSecondLevel() {
  Screen& screen = context_.screen();
  const ChartPalette& palette = furniture_.palette();
  for (int r = 1; r <= tables_.FirstLevelCount + 2; ++r)
    screen.PrintAt(r, kPanelLeft, std::string(kPanelBlanks, ' '));
  screen.PrintAt(1, 64, "2nd Level Choice");
  screen.PrintAt(2, 65, "VOR   V#   MEA");
  for (int k = 1; k <= tables_.SecondLevelCount; ++k) {
    const SecondLevelRow& row = tables_.SecondLevelChoices[static_cast<size_t>(k)];
    std::string line = common::UsingText(Ident(static_cast<float>(row.vor)), kIdentWidth) + "  " +
                       common::UsingWhole(row.airway, kAirwayWidth) + "  " +
                       common::UsingTenths(row.mea / kFeetPerThousand, kMeaWidth);
    furniture_.PrintColoured(k + 2, 65, line, palette.ColorSecondLevel);
  }
  screen.PrintAt(25, 10, std::string(kKeyRowBlanks, ' '));
  screen.PrintAt(25, 20, "Press any key to continue...");
  if (screen.ReadKey() == kAltQKey) LeaveWithAltQ();
  for (int r = 1; r <= tables_.SecondLevelCount + 2; ++r)
    screen.PrintAt(r, kPanelLeft, std::string(kPanelBlanks, ' '));
  DrawChartPanel();
}

// "Y" hands the route over and chains; any other key goes back to the
// chart, rebuilt by the caller for the current VOR.
void VictorChart::AskReturnToWorksheet() {
  Screen& screen = context_.screen();
  screen.Console().Cls();
  screen.PrintAt(11, 20, "Return to worksheet (Y/N)?");
  std::string key = UpperKey(screen.ReadKey());
  if (key == kAltQKey) LeaveWithAltQ();
  if (key == "Y") airways_.CompleteAirwayRoute();
}

}  // namespace planner
