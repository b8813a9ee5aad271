#include "common/basic_format.h"
#include "planner/airways/airway_planner.h"
#include "planner/help_pages.h"

namespace planner {

namespace {

constexpr int kLabelColumn = 20;
constexpr int kValueColumn = 50;
constexpr int kStartRow = 10;
constexpr int kMidpointRow = 11;
constexpr int kLastRow = 12;
constexpr int kAirwayRow = 13;
constexpr int kIntersectionsRow = 14;
constexpr int kIdentWidth = 3;   // "\ \"
constexpr int kAirwayWidth = 3;  // "###"
constexpr char kEscape = 27;

}  // namespace

AirwayPlanner::AirwayPlanner(PlannerContext& context, CandidateTable& candidates)
    : context_(context),
      machine_(context.machine()),
      ws_(context.ws()),
      screen_(context.screen()),
      plan_(context.plan()),
      candidates_(candidates) {}

AirwayOutcome AirwayPlanner::RunAirwayForm(int AirwayKind) {
  AirwayForm& form = airway_form_;
  const CandidateTable& cand = candidates_;
  form.AirwayKind = AirwayKind;
  form.FormVorCount = 0;
  for (int i = 1; i <= cand.CandCount; ++i) {
    if (cand.CandNavaid[static_cast<size_t>(i)] >= common::library::kFirstWaypoint) continue;
    form.FormVorList[static_cast<size_t>(++form.FormVorCount)] = static_cast<int16_t>(i);
    if (form.FormVorCount == AirwayForm::kMostListedVors) break;
  }
  // An airway route needs two VORs in the corridor at the least.
  if (form.FormVorCount < 2) return AirwayOutcome::kLeft;
  form.StartVor = 0;
  form.MidpointVor = 0;
  form.LastVor = 0;
  form.PreferredAirway = 0;
  form.StartVorEntered = 0;
  form.IntersectionsOption = "YES";
  screen_.Clear();
  DrawAirwayForm();

  for (;;) {
    ShowAirwayFormValues();
    screen_.ShowMakeSelection();
    std::string key = UpperKey(screen_.ReadKey());
    if (key == kAltQKey) context_.ReturnToWorksheet(common::request::kAltQ);
    if (key == kF1Key) {
      screen_.ShowHelp(AirwayFormHelp(form.AirwayKind < airway_kind::kJet));
    } else if (key == "S") {
      form.StartVor = EnterVorIdent();
      form.StartVorEntered = 1;
    } else if (key == "M") {
      form.MidpointVor = EnterVorIdent();
    } else if (key == "L") {
      form.LastVor = EnterVorIdent();
    } else if (key == "A") {
      form.PreferredAirway = EnterAirwayNumber();
    } else if (key == "C") {
      return ContinueAirwayForm();
    } else if (key == "I" && form.AirwayKind < airway_kind::kJet) {
      form.IntersectionsOption = form.IntersectionsOption == "YES" ? "NO " : "YES";
    } else if (key == std::string(1, kEscape)) {
      return AirwayOutcome::kLeft;
    } else {
      screen_.Beep();
    }
  }
}

void AirwayPlanner::DrawAirwayForm() {
  bool victor = airway_form_.AirwayKind < airway_kind::kJet;
  screen_.DrawBar(1, victor ? "A U T O M A T I C   V I C T O R   R O U T E"
                            : "A U T O M A T I C   J E T   R O U T E");
  screen_.PrintAt(8, 10, "Enter any data you wish, then press Continue.");
  screen_.PrintAt(kStartRow, kLabelColumn, "Starting VOR in route.....:");
  screen_.PrintAt(kMidpointRow, kLabelColumn, "Midpoint VOR in route.....:");
  screen_.PrintAt(kLastRow, kLabelColumn, "Last VOR in route.........:");
  screen_.PrintAt(kAirwayRow, kLabelColumn, "Airway preferred..........:");
  if (victor) screen_.PrintAt(kIntersectionsRow, kLabelColumn, "Intersections.............:");
  screen_.PrintAt(16, kLabelColumn, "Continue");
}

void AirwayPlanner::ShowAirwayFormValues() {
  const AirwayForm& form = airway_form_;
  auto ident = [this](float vor) {
    long n = common::RoundHalfEven(vor);
    bool listed = n >= 1 && n <= common::library::kVorCount;
    return common::UsingText(listed ? ws_.VorIdent[static_cast<size_t>(n)] : "", kIdentWidth);
  };
  screen_.ValueColours();
  screen_.PrintAt(kStartRow, kValueColumn, ident(form.StartVor));
  screen_.PrintAt(kMidpointRow, kValueColumn, ident(form.MidpointVor));
  screen_.PrintAt(kLastRow, kValueColumn, ident(form.LastVor));
  screen_.PrintAt(kAirwayRow, kValueColumn, common::UsingWhole(form.PreferredAirway, kAirwayWidth));
  if (form.AirwayKind < airway_kind::kJet)
    screen_.PrintAt(kIntersectionsRow, kValueColumn, form.IntersectionsOption);
  screen_.TextColours();
}

}  // namespace planner
