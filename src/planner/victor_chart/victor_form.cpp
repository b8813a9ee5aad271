#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "pc/key_codes.h"
#include "planner/help_pages.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

constexpr int kLabelColumn = 20;
constexpr int kValueColumn = 50;
constexpr int kStartRow = 10;
constexpr int kLastRow = 11;
constexpr int kIntersectionsRow = 12;
constexpr int kIdentWidth = 3;  // "\ \"
constexpr int kPromptRow = 20;
constexpr int kPromptColumn = 10;
constexpr int kCodeColumn = 36;
constexpr int kEntryBlanks = 65;
constexpr int kMessageBlanks = 45;
constexpr int kMessageTicks = 36;  // about two seconds of the 18.2 Hz clock

}  // namespace

VictorChart::VictorChart(PlannerContext& context, AirwayPlanner& airways)
    : context_(context),
      airways_(airways),
      machine_(context.machine()),
      ws_(context.ws()),
      chart_(context.chart()),
      furniture_(machine_, ws_, chart_) {}

void VictorChart::Run() {
  // The chart plans on the Victor airways only, and its route goes back
  // through the airway planner's own completion.
  airways_.airway_form().AirwayKind = airway_kind::kVictor;
  tables_.ChartStartVor = PrefilledVor(context_.Departure().navaid);
  tables_.ChartLastVor = PrefilledVor(context_.Destination().navaid);
  RunForm();
  StartChart();
  for (;;) {
    BuildChart();
    ShowChart();
    ChartKeys();
  }
}

// A VOR end of the route is taken as it is; a waypoint or user waypoint
// stands for the VOR of its identifier, if that VOR is on a Victor airway.
float VictorChart::PrefilledVor(float navaid) {
  if (navaid <= common::library::kVorCount) return navaid;
  context_.PromptDisk2();
  std::string ident =
      common::WaypointIdent3(machine_, ws_, static_cast<int>(common::RoundHalfEven(navaid)));
  float vor = VorWithIdent(ident);
  if (vor < 1) return 0;
  context_.PromptDisk3();
  return WithVictorLinks(vor);
}

// The last VOR of the library with that identifier; 0 when none has it.
float VictorChart::VorWithIdent(const std::string& ident) const {
  if (ident.empty()) return 0;
  float found = 0;
  long count = common::RoundHalfEven(ws_.LibraryCount[1]);
  for (long n = 1; n <= count && n <= common::library::kVorCount; ++n)
    if (ws_.VorIdent[static_cast<size_t>(n)] == ident) found = static_cast<float>(n);
  return found;
}

// The VOR itself when it has a Victor airway link, else 0.
float VictorChart::WithVictorLinks(float vor) {
  if (!airways_.LoadAirways(vor) || LinkCount() == 0) return 0;
  return vor;
}

void VictorChart::RunForm() {
  Screen& screen = context_.screen();
  screen.Clear();
  context_.PromptDisk3();
  screen.DrawBar(1, "V I C T O R   P L A N N I N G   C O M P C H A R T");
  std::string& option = airways_.airway_form().IntersectionsOption;
  option = "YES";
  DrawForm();
  ShowFormValues();
  for (;;) {
    std::string key = UpperKey(screen.ReadKey());
    if (key == kAltQKey) LeaveWithAltQ();
    if (key == std::string(1, static_cast<char>(pc::key::kEscape))) {
      ws_.WsParam[common::param::kRequest] = 0;
      context_.PromptDisk2();
      context_.ReturnToWorksheet();
    }
    if (key == kF1Key) {
      screen.ShowHelp(VictorFormHelp());
    } else if (key == "S") {
      EnterChartVor(tables_.ChartStartVor);
    } else if (key == "L") {
      EnterChartVor(tables_.ChartLastVor);
    } else if (key == "I") {
      option = option == "YES" ? "NO " : "YES";
      ShowFormValues();
    } else if (key == "C") {
      if (tables_.ChartStartVor >= 1 && tables_.ChartLastVor >= 1) return;
      ShowBothVorsNeeded();
    } else {
      screen.Beep();
    }
  }
}

void VictorChart::DrawForm() {
  Screen& screen = context_.screen();
  screen.PrintAt(8, 10, "Enter VOR on Victor airway system of your choice.");
  screen.PrintAt(kStartRow, kLabelColumn, "Starting VOR in route.....:");
  screen.PrintAt(kLastRow, kLabelColumn, "Last VOR in route.........:");
  screen.PrintAt(kIntersectionsRow, kLabelColumn, "Intersections.............:");
  screen.PrintAt(13, kLabelColumn, "Continue");
}

void VictorChart::ShowFormValues() {
  Screen& screen = context_.screen();
  screen.ValueColours();
  screen.PrintAt(kStartRow, kValueColumn,
                 common::UsingText(Ident(tables_.ChartStartVor), kIdentWidth));
  screen.PrintAt(kLastRow, kValueColumn,
                 common::UsingText(Ident(tables_.ChartLastVor), kIdentWidth));
  screen.PrintAt(kIntersectionsRow, kValueColumn, airways_.airway_form().IntersectionsOption);
  screen.TextColours();
  screen.ShowMakeSelection();
}

void VictorChart::EnterChartVor(float& field) {
  Screen& screen = context_.screen();
  screen.ShowMakeEntry();
  screen.PrintAt(kPromptRow, kPromptColumn, "Enter three letter ident:");
  int esc = 0;
  std::string ident = airways_.EnterCode(kPromptRow, kCodeColumn, esc);
  if (esc != 0) ident.clear();
  screen.PrintAt(kPromptRow, kPromptColumn, std::string(kEntryBlanks, ' '));
  field = VorWithIdent(ident);
  if (field >= 1) field = WithVictorLinks(field);
  ShowFormValues();
}

void VictorChart::ShowBothVorsNeeded() {
  Screen& screen = context_.screen();
  screen.PrintAt(kPromptRow, kPromptColumn, "Both starting and last VORs must be entered");
  screen.Beep();
  screen.PauseTicks(kMessageTicks);
  screen.PrintAt(kPromptRow, kPromptColumn, std::string(kMessageBlanks, ' '));
}

// The VOR's identifier; empty for 0 and for numbers outside the VORs.
std::string VictorChart::Ident(float vor) const {
  long n = common::RoundHalfEven(vor);
  if (n < 1 || n > common::library::kVorCount) return "";
  return ws_.VorIdent[static_cast<size_t>(n)];
}

// The rows the last load filled: they come first, the empty ones after.
int VictorChart::LinkCount() const {
  const AirwayLinks& links = airways_.airway_links();
  int count = 0;
  while (count < AirwayLinks::kRows && links.LinkVor[static_cast<size_t>(count + 1)] != 0) ++count;
  return count;
}

void VictorChart::LeaveWithAltQ() { context_.ReturnToWorksheet(common::request::kAltQ); }

}  // namespace planner
