#include "worksheet/route_screen.h"

#include <algorithm>

#include "common/basic_format.h"
#include "worksheet/choice_screen.h"
#include "worksheet/gpx_screen.h"
#include "worksheet/help_screen.h"
#include "worksheet/options_screen.h"
#include "worksheet/point_search.h"
#include "worksheet/route_reverse.h"
#include "worksheet/route_string_rows.h"

namespace worksheet {

namespace {

constexpr int kSummaryRow = 2;
constexpr int kHeadingRow = 3;
constexpr int kMarksRow = 22;
constexpr int kEditKeysRow = 23;
constexpr size_t kLongestEntry = 30;

const char kTitle[] = "ROUTE WORKSHEET";
// Every key that changes the rows is on one of these two lines.
const char kEditKeys[] =
    "A Add  Ins Insert  Del/D Delete  F7/F8 Move  S/E Dep/Dest  R Reverse  U Undo";
const char kModuleKeys[] =
    "F1 Help  W Auto  I Interactive  V Victor  L LORAN  O Options  G Files  Esc Quit";

std::string Line(const std::string& number, const std::string& mark, const std::string& name,
                 const std::string& lat, const std::string& lon, const std::string& city,
                 const std::string& state, const std::string& library) {
  using common::UsingText;
  return number + " " + UsingText(mark, 3) + " " + UsingText(name, 14) + " " + UsingText(lat, 9) +
         " " + UsingText(lon, 10) + " " + UsingText(city, 20) + " " + UsingText(state, 2) + "  " +
         library;
}

}  // namespace

std::string RouteListHeading() {
  return Line(" #", "", "Name", "Latitude", "Longitude", "City", "St", "Lib#");
}

std::string RouteScreen::RowLine(int r) const {
  RouteRows& rows = run_.rows();
  RowContent row = rows.Row(r);
  std::string mark = r == rows.Departure() ? "DEP" : r == rows.Destination() ? "DST" : "";
  int number = static_cast<int>(common::RoundHalfEven(row.navaid));
  return Line(common::UsingWhole(r, 2), mark, row.text[column::kName], row.text[column::kLatitude],
              row.text[column::kLongitude], row.text[column::kCity], row.text[column::kState],
              number ? common::UsingWhole(number, 4) : "");
}

void RouteScreen::Draw() {
  WorksheetScreen& screen = run_.screen();
  RouteRows& rows = run_.rows();
  cursor_ = std::clamp(cursor_, 1, std::max(1, rows.Count()));
  if (cursor_ < top_) top_ = cursor_;
  if (cursor_ >= top_ + kListRows) top_ = cursor_ - kListRows + 1;
  top_ = std::max(1, top_);

  screen.Begin(kTitle);
  screen.PrintAt(kSummaryRow, 1, SummaryText(run_.summary()));
  screen.PrintAt(kHeadingRow, 1, RouteListHeading());
  if (rows.Count() == 0) screen.PrintAt(kFirstListRow, 4, "No points yet: A adds one.");
  for (int i = 0; i < kListRows; ++i) {
    int r = top_ + i;
    if (r > rows.Count()) break;
    if (r == cursor_) screen.BarColours();
    else screen.ValueColours();
    screen.PrintAt(kFirstListRow + i, 1, common::UsingText(RowLine(r), WorksheetScreen::kWidth));
  }
  screen.TextColours();
  if (rows.Count() > 0) {
    std::string marks = "Departure row " + std::to_string(rows.Departure()) + ", destination row " +
                        std::to_string(rows.Destination()) + ", " +
                        std::to_string(rows.Count()) + " rows";
    if (top_ > 1 || top_ + kListRows <= rows.Count()) marks += " (PgUp/PgDn for more)";
    screen.PrintAt(kMarksRow, 1, marks);
  }
  screen.PrintAt(kEditKeysRow, 1, kEditKeys);
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, kModuleKeys);
  message_.clear();
}

void RouteScreen::Refuse(const std::string& why) {
  message_ = why;
  run_.screen().Beep();
}

void RouteScreen::AddPoint(int at) {
  RouteRows& rows = run_.rows();
  if (rows.Count() >= RouteRows::kMaxRows) {
    Refuse("The worksheet holds 99 rows at most");
    return;
  }
  std::optional<std::string> entry =
      run_.screen().ReadLine("Identifier or name (#N for library number N): ", kLongestEntry, true);
  if (!entry || Trimmed(*entry).empty()) return;
  if (IsRouteStringEntry(run_.ws(), run_.details(), {*entry})) {
    RouteStringInsert added = InsertRouteString(run_, at, *entry);
    if (added.ok) message_ = added.message;
    else Refuse(added.message);
    return;
  }
  std::vector<int> found = FindPoints(run_.ws(), run_.details(), *entry);
  if (found.empty()) {
    Refuse("Not in the library: " + Trimmed(*entry));
    return;
  }
  int chosen = found.front();
  if (found.size() > 1) {
    std::optional<int> pick = ChoosePoint(run_, found, Trimmed(*entry));
    if (!pick) return;
    chosen = *pick;
  }
  std::optional<RowContent> row = PointRow(run_.ws(), run_.details(), chosen);
  RouteRows::Snapshot before = rows.Take();
  if (!row || !rows.Insert(at, *row)) {
    Refuse("Cannot add that point");
    return;
  }
  run_.RememberRows(std::move(before));
  cursor_ = std::clamp(at, 1, rows.Count());
}

bool RouteScreen::AskYesNo(const std::string& question) {
  WorksheetScreen& screen = run_.screen();
  screen.Message(question + " ");
  for (;;) {
    std::string key = screen.ReadKey();
    if (key == "Y") return true;
    if (key == "N" || key == std::string(1, static_cast<char>(pc::key::kEscape))) return false;
    screen.Beep();
  }
}

void RouteScreen::Request(ModuleRequest request) {
  if (request != ModuleRequest::kLoran) {
    std::string problem = PlannerRouteProblem(run_.rows());
    if (!problem.empty()) {
      Refuse(problem);
      return;
    }
  }
  // The automatic plan puts its points in place of these without a look.
  int between = run_.rows().Destination() - run_.rows().Departure() - 1;
  if (request == ModuleRequest::kAutomaticSelection && between > 0) {
    std::string what = between == 1 ? "the 1 point" : "the " + std::to_string(between) + " points";
    if (!AskYesNo("Replace " + what + " between departure and destination (Y/N)?")) return;
  }
  run_.Chain(request);
}

bool RouteScreen::Leave(bool ask) {
  if (ask && !AskYesNo("Leave the worksheet (Y/N)?")) return false;
  if (save_failed_ || run_.SaveBlock()) return true;
  save_failed_ = true;
  Refuse("Cannot save the worksheet block; leave again to leave without saving");
  return false;
}

int RouteScreen::Run() {
  const std::string kEsc(1, static_cast<char>(pc::key::kEscape));
  const std::string kAltQ = ExtendedKey(pc::key::kAltQ);
  constexpr uint8_t kF7 = pc::key::kF1 + 6, kF8 = pc::key::kF1 + 7;
  RouteRows& rows = run_.rows();
  for (;;) {
    Draw();
    std::string key = run_.screen().ReadKey();
    bool have_row = rows.Count() > 0;
    if (key == kAltQ || key == kEsc) {
      if (Leave(key == kEsc)) return save_failed_ ? 1 : 0;
    } else if (key == ExtendedKey(pc::key::kUp)) {
      --cursor_;
    } else if (key == ExtendedKey(pc::key::kDown)) {
      ++cursor_;
    } else if (key == ExtendedKey(pc::key::kPgUp)) {
      cursor_ -= kListRows;
    } else if (key == ExtendedKey(pc::key::kPgDn)) {
      cursor_ += kListRows;
    } else if (key == ExtendedKey(pc::key::kHome)) {
      cursor_ = 1;
    } else if (key == ExtendedKey(pc::key::kEnd)) {
      cursor_ = rows.Count();
    } else if (key == "A") {
      AddPoint(have_row ? cursor_ + 1 : 1);
    } else if (key == ExtendedKey(pc::key::kInsert)) {
      AddPoint(have_row ? cursor_ : 1);
    } else if (have_row && (key == ExtendedKey(pc::key::kDelete) || key == "D")) {
      RouteRows::Snapshot before = rows.Take();
      rows.Delete(cursor_);
      run_.RememberRows(std::move(before));
    } else if (have_row && (key == ExtendedKey(kF7) || key == ExtendedKey(kF8))) {
      int delta = key == ExtendedKey(kF7) ? -1 : 1;
      RouteRows::Snapshot before = rows.Take();
      if (rows.Move(cursor_, delta)) {
        cursor_ += delta;
        run_.RememberRows(std::move(before));
      } else {
        run_.screen().Beep();
      }
    } else if (have_row && (key == "S" || key == "E")) {
      RouteRows::Snapshot before = rows.Take();
      if (key == "S") rows.MarkDeparture(cursor_);
      else rows.MarkDestination(cursor_);
      run_.RememberRows(std::move(before));
    } else if (have_row && key == "R") {
      RouteRows::Snapshot before = rows.Take();
      ReverseRows(rows);
      run_.RememberRows(std::move(before));
      message_ = "The route is reversed (U undoes it)";
    } else if (key == "U") {
      if (run_.UndoRows()) message_ = "The last change of the rows is undone (U again redoes it)";
      else Refuse("Nothing to undo");
    } else if (key == ExtendedKey(pc::key::kF1) || key == "H" || key == "?") {
      ShowHelp(run_.screen());
    } else if (key == "W") {
      Request(ModuleRequest::kAutomaticSelection);
    } else if (key == "I") {
      Request(ModuleRequest::kInteractiveSelection);
    } else if (key == "V") {
      Request(ModuleRequest::kVictorChart);
    } else if (key == "L") {
      Request(ModuleRequest::kLoran);
    } else if (key == "O") {
      OptionsScreen(run_).Run();
    } else if (key == "G") {
      GpxScreenResult result = GpxCommand(run_);
      if (result.failed) Refuse(result.message);
      else message_ = result.message;
    } else {
      run_.screen().Beep();
    }
  }
}

}  // namespace worksheet
