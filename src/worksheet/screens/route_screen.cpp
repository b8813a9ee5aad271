#include "worksheet/screens/route_screen.h"

#include <algorithm>

#include "common/basic_format.h"
#include "common/lat_lon_text.h"
#include "common/text.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/route_string_read.h"
#include "worksheet/rows/point_search.h"
#include "worksheet/rows/route_reverse.h"
#include "worksheet/screens/choice_screen.h"
#include "worksheet/screens/route_string_entry.h"

namespace worksheet {

namespace {

constexpr int kSummaryRow = 2;
constexpr int kHeadingRow = 3;
constexpr int kMarksRow = 22;
constexpr int kEditKeysRow = 23;
// A route string as long as a clearance gets; the entry scrolls.
constexpr size_t kLongestEntry = 200;

const char kTitle[] = "ROUTE WORKSHEET";
constexpr int kLongitudeWidth = 10;

std::string Line(const std::string& number, const std::string& mark, const std::string& name,
                 const std::string& lat, const std::string& lon, const std::string& city,
                 const std::string& state, const std::string& library) {
  using common::UsingText;
  return number + " " + UsingText(mark, 3) + " " + UsingText(name, 14) + " " + UsingText(lat, 9) +
         " " + UsingText(lon, kLongitudeWidth) + " " + UsingText(city, 20) + " " +
         UsingText(state, 2) + "  " + library;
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
  // Longitudes under 100 degrees line up with the others on their right.
  std::string lon = common::LongitudeWithHemisphere(row.text[column::kLongitude]);
  if (!lon.empty() && lon.size() < static_cast<size_t>(kLongitudeWidth))
    lon.insert(0, static_cast<size_t>(kLongitudeWidth) - lon.size(), ' ');
  return Line(common::UsingWhole(r, 2), mark, row.text[column::kName],
              common::LatitudeWithHemisphere(row.text[column::kLatitude]), lon,
              row.text[column::kCity], row.text[column::kState],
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
  // The data cycle at the right of the title row: a pilot must see that
  // the data is out of date before flying from it.
  const std::string& cycle = run_.cycle_text();
  screen.BarColours();
  screen.PrintAt(1, WorksheetScreen::kWidth + 1 - static_cast<int>(cycle.size()), cycle);
  screen.TextColours();
  screen.PrintAt(kSummaryRow, 1, SummaryText(run_.summary()));
  screen.PrintAt(kHeadingRow, 1, RouteListHeading());
  if (rows.Count() == 0) screen.PrintAt(kFirstListRow, 4, "No points yet: A adds one.");
  for (int i = 0; i < kListRows; ++i) {
    int r = top_ + i;
    if (r > rows.Count()) break;
    if (r == cursor_)
      screen.BarColours();
    else
      screen.ValueColours();
    screen.PrintAt(kFirstListRow + i, 1, common::UsingText(RowLine(r), WorksheetScreen::kWidth));
  }
  screen.TextColours();
  if (rows.Count() > 0) {
    std::string marks = "Departure row " + std::to_string(rows.Departure()) + ", destination row " +
                        std::to_string(rows.Destination()) + ", " + std::to_string(rows.Count()) +
                        (rows.Count() == 1 ? " row" : " rows");
    if (top_ > 1 || top_ + kListRows <= rows.Count()) marks += " (PgUp/PgDn for more)";
    screen.PrintAt(kMarksRow, 1, marks);
  }
  // Every key that changes the rows is on the first of these two lines.
  screen.PrintAt(kEditKeysRow, 1, KeyRowText(Keys(), kEditKeys));
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, KeyRowText(Keys(), kModuleKeys));
  message_.clear();
}

void RouteScreen::Refuse(const std::string& why) {
  message_ = why;
  // Before the beep: what comes during it is typed after the refusal.
  run_.machine().keyboard().DropTypedAhead();
  run_.screen().Beep();
}

void RouteScreen::AddPoint(int at) {
  RouteRows& rows = run_.rows();
  if (rows.Count() >= RouteRows::kMaxRows) {
    Refuse("The worksheet holds 99 rows at most");
    return;
  }
  std::optional<std::string> entry =
      run_.screen().ReadLine("Point or route string: ", kLongestEntry, true);
  if (!entry || common::Trimmed(*entry).empty()) return;
  PointIndex index(run_.ws(), run_.details());
  if (IsRouteStringEntry(index, {*entry})) {
    RouteStringInsert added = InsertRouteString(run_, at, *entry, index);
    if (added.ok)
      message_ = added.message;
    else
      Refuse(added.message);
    return;
  }
  std::vector<int> found = FindPoints(run_.ws(), run_.details(), *entry);
  if (found.empty()) {
    Refuse("Not in the library: " + common::Trimmed(*entry));
    return;
  }
  int chosen = found.front();
  if (found.size() > 1) {
    std::optional<int> pick = ChoosePoint(run_, found, common::Trimmed(*entry));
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
    if (problem.empty() && request == ModuleRequest::kAutomaticSelection)
      problem = AutomaticPlanProblem(run_.ws());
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
  // The navigation log showed the legs' own settings that the edits left
  // without a leg; they go now.
  DropStaleLegSettings(run_.ws(), run_.details());
  if (save_failed_ || run_.SaveBlock()) return true;
  save_failed_ = true;
  Refuse("Cannot save the worksheet block; leave again to leave without saving");
  return false;
}

}  // namespace worksheet
