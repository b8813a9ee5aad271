#include "worksheet/screens/navlog_screen.h"

#include <algorithm>
#include <cstdio>

#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "common/printer_type.h"
#include "common/text.h"
#include "common/whole_file_write.h"
#include "navlog/navlog_text.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/brief_route.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/screens/gpx_screen.h"

namespace worksheet {

namespace {

constexpr int kSettingsRow = 2;
constexpr int kHeadingRow = 3;
constexpr int kTotalsRow = 21;
constexpr int kLastNoteRow = 23;
constexpr int kPrinter = 1;
constexpr int kLinesPerPage = 60;
constexpr char kFormFeed = '\f';

const char kTitle[] = "NAVIGATION LOG";
const char kKeys[] =
    "T TAS W Wind L Leg wind F Burn/h O On board R Reserve D Date P Print B PDF Esc";
constexpr size_t kLongestFileName = 60;

struct SettingKey {
  const char* key;
  const char* name;  // as vxrt set has it
  const char* prompt;
  size_t longest;
};

constexpr SettingKey kSettingKeys[] = {
    {"T", "tas", "True airspeed, knots (0: none): ", 3},
    {"W", "wind", "Wind for the route, DIR/SPEED as 270/25: ", 7},
    {"L", "wind.", "", 7},
    {"F", "fuel", "Fuel burn an hour: ", 7},
    {"O", "onboard", "Fuel on board: ", 8},
    {"R", "reserve", "Reserve to keep, minutes: ", 3},
    {"D", "date", "Date of the flight, YYYY-MM-DD (empty: today): ", 10},
};

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string CurrentValue(const navlog::NavlogSettings& s, const std::string& name, int leg) {
  if (name == "tas") return std::to_string(s.true_airspeed);
  if (name == "wind") return navlog::WindText(s.wind);
  if (name == "wind.") return s.leg_winds.contains(leg) ? navlog::WindText(s.WindOfLeg(leg)) : "";
  if (name == "fuel") return Number(s.fuel_per_hour);
  if (name == "onboard") return Number(s.fuel_on_board);
  if (name == "reserve") return std::to_string(s.reserve_minutes);
  return s.date ? navlog::FlightDateText(*s.date) : "";
}

}  // namespace

NavlogScreen::NavlogScreen(WorksheetRun& run)
    : run_(run), airways_(LibraryAirways(run.machine().dos(), run.ws())) {
  Rebuild();
}

void NavlogScreen::Rebuild() {
  log_ = RowsNavLog(run_.machine(), run_.ws(), run_.details(), run_.rows(), airways_);
}

void NavlogScreen::Refuse(const std::string& why) {
  message_ = why;
  run_.screen().Beep();
}

void NavlogScreen::Draw() {
  WorksheetScreen& screen = run_.screen();
  int legs = static_cast<int>(log_.legs.size());
  cursor_ = std::clamp(cursor_, 1, std::max(1, legs));
  if (cursor_ < top_) top_ = cursor_;
  if (cursor_ >= top_ + kLegsOnPage) top_ = cursor_ - kLegsOnPage + 1;
  top_ = std::max(1, top_);

  screen.Begin(kTitle);
  screen.PrintAt(kSettingsRow, 1, navlog::NavLogSettingsLine(log_));
  std::vector<std::string> heading = navlog::NavLogHeadingLines();
  for (size_t i = 0; i < heading.size(); ++i)
    screen.PrintAt(kHeadingRow + static_cast<int>(i), 1, heading[i]);
  for (int i = 0; i < kLegsOnPage && top_ + i <= legs; ++i) {
    const navlog::NavLogLeg& leg = log_.legs[static_cast<size_t>(top_ + i - 1)];
    if (leg.number == cursor_)
      screen.BarColours();
    else
      screen.ValueColours();
    std::vector<std::string> lines = navlog::NavLogLegLines(leg);
    for (size_t l = 0; l < lines.size(); ++l)
      screen.PrintAt(kFirstLegRow + 2 * i + static_cast<int>(l), 1,
                     common::UsingText(lines[l], WorksheetScreen::kWidth));
  }
  screen.TextColours();
  std::vector<std::string> totals = navlog::NavLogTotalLines(log_);
  std::string pages = "Legs " + std::to_string(top_) + "-" +
                      std::to_string(std::min(legs, top_ + kLegsOnPage - 1)) + " of " +
                      std::to_string(legs);
  if (legs > kLegsOnPage) pages += ", PgUp/PgDn";
  screen.PrintAt(kTotalsRow, 1,
                 common::UsingText(totals[0], WorksheetScreen::kWidth - pages.size()) + pages);
  // The fuel line and the warnings, as many as the two rows below hold.
  std::vector<std::string> below(totals.begin() + 1, totals.end());
  for (const std::string& w : navlog::NavLogWarnings(log_)) below.push_back(w);
  for (int row = kTotalsRow + 1; row <= kLastNoteRow && !below.empty(); ++row) {
    screen.PrintAt(row, 1, below.front());
    below.erase(below.begin());
  }
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, kKeys);
  message_.clear();
}

bool NavlogScreen::ChangeSetting(const std::string& key) {
  for (const SettingKey& k : kSettingKeys) {
    if (key != k.key) continue;
    std::string name = k.name;
    std::string prompt = k.prompt;
    if (name == "wind.") {
      name += std::to_string(cursor_);
      prompt = "Wind of leg " + std::to_string(cursor_) + ", DIR/SPEED (empty: the route's): ";
    }
    navlog::NavlogSettings settings = NavlogSettingsOf(run_.ws());
    std::optional<std::string> typed =
        run_.screen().ReadLine(prompt, k.longest, true, CurrentValue(settings, k.name, cursor_),
                               WorksheetScreen::Initial::kReplace);
    if (!typed) return true;
    std::string value = common::Trimmed(*typed);
    if (value.empty() && name.starts_with("wind.")) value = "route";
    if (value.empty() && name == "date") value = "today";
    std::string error;
    if (!navlog::SetNavlogSetting(settings, name, value, error)) {
      Refuse(error);
      return true;
    }
    StoreNavlogSettings(run_.ws(), settings);
    Rebuild();
    return true;
  }
  return false;
}

void NavlogScreen::Print() {
  if (common::PrinterIs(run_.ws(), common::PrinterType::kNone)) {
    Refuse(common::kNoPrinterMessage);
    return;
  }
  std::string title = log_.legs.front().from + " - " + log_.legs.back().to;
  std::vector<std::vector<std::string>> pages =
      navlog::NavLogPages(log_, std::string(kTitle) + "  " + title, kLinesPerPage);
  for (const std::vector<std::string>& page : pages) {
    std::string text;
    for (const std::string& line : page) text += line + "\r\n";
    text += kFormFeed;
    int sent = 0, status = 0;
    common::PrintString(run_.machine(), kPrinter, text, sent, status);
    if (status != 0) {
      Refuse("The printer is not ready: nothing more was printed");
      return;
    }
  }
  message_ = "The navigation log is printed (" + std::to_string(pages.size()) +
             (pages.size() == 1 ? " page)" : " pages)");
}

void NavlogScreen::WriteBriefing() {
  std::optional<std::string> entry =
      run_.screen().ReadLine("Briefing to write (.PDF): ", kLongestFileName, true);
  if (!entry || common::Trimmed(*entry).empty()) return;
  std::string name = common::Trimmed(*entry);
  // The dialog goes through the stand-in's drives; the shell command takes
  // the host's paths.
  if (name.find('/') != std::string::npos)
    return Refuse("B takes DOS names (D:\\BRIEF.PDF); a host path: vxrt brief PATH");
  if (!common::Upper(name).ends_with(".PDF")) return Refuse("A briefing is a .PDF file: " + name);
  pc::Dos& dos = run_.machine().dos();
  if (dos.FileExists(name) && !Confirmed(run_.screen(), "Replace " + name + " (Y/N)? ")) return;
  std::string why;
  std::optional<std::string> pdf =
      RouteBriefingPdf({run_.machine(), run_.ws(), run_.details(), run_.rows(), run_.cycle_text(),
                        run_.brief_page()},
                       why);
  if (!pdf) return Refuse("Cannot make the briefing: " + why);
  if (!common::WriteFileWhole(dos, name, *pdf, why))
    return Refuse("Cannot write " + name + ": " + why);
  message_ = "Briefing written to " + name;
}

void NavlogScreen::Run() {
  const std::string kEsc(1, static_cast<char>(pc::key::kEscape));
  const std::string kAltQ = ExtendedKey(pc::key::kAltQ);
  for (;;) {
    Draw();
    std::string key = run_.screen().ReadKey();
    if (key == kEsc || key == kAltQ) return;
    if (key == ExtendedKey(pc::key::kUp))
      --cursor_;
    else if (key == ExtendedKey(pc::key::kDown))
      ++cursor_;
    else if (key == ExtendedKey(pc::key::kPgUp))
      cursor_ -= kLegsOnPage, top_ -= kLegsOnPage;
    else if (key == ExtendedKey(pc::key::kPgDn))
      cursor_ += kLegsOnPage, top_ += kLegsOnPage;
    else if (key == ExtendedKey(pc::key::kHome))
      cursor_ = 1;
    else if (key == ExtendedKey(pc::key::kEnd))
      cursor_ = static_cast<int>(log_.legs.size());
    else if (key == "P")
      Print();
    else if (key == "B")
      WriteBriefing();
    else if (!ChangeSetting(key))
      run_.screen().Beep();
  }
}

std::string ShowNavlog(WorksheetRun& run) {
  std::string problem = NavlogRouteProblem(run.rows());
  if (problem.empty()) NavlogScreen(run).Run();
  return problem;
}

}  // namespace worksheet
