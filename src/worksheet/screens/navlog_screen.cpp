#include "worksheet/screens/navlog_screen.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "common/basic_format.h"
#include "common/key_help.h"
#include "common/machine_routines.h"
#include "common/printer_type.h"
#include "common/text.h"
#include "common/whole_file_write.h"
#include "navlog/navlog_text.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/brief_route.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/winds_aloft.h"
#include "worksheet/screens/gpx_screen.h"

namespace worksheet {

namespace {

constexpr int kSettingsRow = 2;
constexpr int kCruiseRow = 3;
constexpr int kHeadingRow = 4;
constexpr int kTotalsRow = 20;
constexpr int kLastNoteRow = 22;
constexpr int kMoreKeysRow = 23;
constexpr int kPrinter = 1;
constexpr int kLinesPerPage = 60;
constexpr char kFormFeed = '\f';

const char kTitle[] = "NAVIGATION LOG";
const char kKeys[] =
    "T TAS  W Wind  L Leg  B Aloft  F Burn  O Fuel  R Reserve  D Date  P Print  Esc";
constexpr std::string_view kMoreKeys = "A Altitude  H Leg alt  V VFR/IFR  C Dep time  K PDF";
// The keys and the longest page count beside them ("Legs 92-98 of 98,
// PgUp/PgDn") fit one row.
constexpr size_t kLongestPages = 27;
static_assert(kMoreKeys.size() + 2 + kLongestPages <= static_cast<size_t>(WorksheetScreen::kWidth));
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
    {"A", "alt", "Cruise altitude, feet or FL085 (empty: none): ", 5},
    {"H", "alt.", "", 5},
    {"C", "dep", "Departure time UTC, 1430Z or 14:30 (empty: none): ", 6},
    {"F", "fuel", "Fuel burn an hour: ", 7},
    {"O", "onboard", "Fuel on board: ", 8},
    {"R", "reserve", "Reserve to keep, minutes: ", 3},
    {"D", "date", "Date of the flight, YYYY-MM-DD (empty: today): ", 10},
};

common::HelpPage NavlogHelp() {
  return {"NAVIGATION LOG HELP",
          {{"Up, Down", "the leg before, the leg after"},
           {"PgUp, PgDn", "the legs a page before, after"},
           {"Home, End", "the first leg, the last"},
           {"T", "true airspeed, knots"},
           {"W", "the wind for the route, as 270/25"},
           {"L", "a wind of the cursor leg's own"},
           {"A", "the cruise altitude, feet or FL085"},
           {"H", "an altitude of the cursor leg's own"},
           {"V", "VFR or IFR cruising altitudes"},
           {"C", "the departure time UTC"},
           {"B", "a winds aloft bulletin file (empty: none)"},
           {"F", "fuel burn an hour"},
           {"O", "fuel on board"},
           {"R", "the reserve to keep, minutes"},
           {"D", "the date of the flight (the magnetic variation is for that day)"},
           {"P", "print the log"},
           {"K", "the briefing PDF (route map and log) to a file"},
           {"F1, ?", "this help"},
           {"Esc, Alt-Q", "back to the route"}},
          {},
          "Any key goes back to the log"};
}

// The value to start the entry with: "" where the setting takes its
// default from elsewhere.
std::string CurrentValue(const navlog::NavlogSettings& s, const std::string& name,
                         const std::vector<navlog::RoutePoint>& points) {
  std::string error;
  std::string value = navlog::NavlogSettingValue(s, name, points, error).value_or("");
  return value == "route" || value == "none" || value == "today" ? "" : value;
}

// Whatever the pilot leaves empty means the default.
std::string EmptyMeans(const std::string& name) {
  if (name.starts_with("wind.") || name.starts_with("alt.")) return "route";
  if (name == "date") return "today";
  return "none";
}

}  // namespace

NavlogScreen::NavlogScreen(WorksheetRun& run)
    : run_(run), airways_(LibraryAirways(run.machine().dos(), run.ws())) {
  Rebuild();
}

void NavlogScreen::Rebuild() {
  log_ = RowsNavLog(run_.machine(), run_.ws(), run_.details(), run_.rows(), airways_);
}

// A: a winds aloft bulletin read by its DOS name, or none (an empty entry)
// for the route's wind again.
void NavlogScreen::ReadWindsAloft() {
  std::optional<StoredBulletin> stored = StoredBulletinOf(run_.ws());
  std::optional<std::string> typed =
      run_.screen().ReadLine("Winds aloft file (empty: none): ", kLongestFileName, true,
                             stored ? stored->file_name : "", WorksheetScreen::Initial::kReplace);
  if (!typed) return;
  std::string name = common::Trimmed(*typed);
  if (name.empty()) {
    if (stored) message_ = "No winds aloft: the route's wind for every leg without its own";
    StoreBulletin(run_.ws(), std::nullopt);
    Rebuild();
    return;
  }
  pc::Dos& dos = run_.machine().dos();
  int error = 0;
  std::optional<pc::DosFile> file;
  if (dos.FileExists(name)) file = dos.Open(name, pc::Dos::OpenMode::kRead, error);
  if (!file) return Refuse("Cannot read " + name + ": the winds stay as they were");
  if (file->Size() > kLargestBulletinFile)
    return Refuse(TooLargeBulletinMessage(name, file->Size()));
  std::string text = file->Read(static_cast<size_t>(file->Size()));
  file.reset();
  BulletinTaken taken = TakeBulletin(run_.ws(), run_.details(), name, text);
  if (!taken.ok) return Refuse(taken.message);
  auto count = [](size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  message_ = name + " read: " + count(taken.stations_placed, "station", "stations") + " placed";
  if (taken.stations_not_placed > 0)
    message_ += ", " + std::to_string(taken.stations_not_placed) + " not in the library";
  if (taken.lines_left_out > 0)
    message_ += ", " + count(taken.lines_left_out, "line", "lines") + " left out";
  Rebuild();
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
  // The winds aloft forecast's period beside the cruise, where the notes
  // below keep their rows for the fuel and the warnings.
  std::string cruise = navlog::NavLogCruiseLine(log_);
  if (log_.forecast) {
    const std::string& validity = log_.forecast->validity;
    size_t valid = validity.find("VALID");
    cruise += "  FB " + (valid == std::string::npos ? validity : validity.substr(valid));
  }
  screen.PrintAt(kCruiseRow, 1, common::UsingText(cruise, WorksheetScreen::kWidth));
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
  screen.PrintAt(kTotalsRow, 1, common::UsingText(totals[0], WorksheetScreen::kWidth));
  // The fuel line and the warnings, as many as the rows below hold; the
  // last of them counts the rest, which the printed log has in full.
  std::vector<std::string> below(totals.begin() + 1, totals.end());
  std::vector<std::string> warnings = navlog::NavLogWarnings(log_);
  below.insert(below.end(), warnings.begin(), warnings.end());
  constexpr size_t kNoteRows = kLastNoteRow - kTotalsRow;
  if (below.size() > kNoteRows) {
    size_t more = below.size() - kNoteRows + 1;
    bool none_shown = below.size() - warnings.size() == kNoteRows - 1;
    below.resize(kNoteRows - 1);
    below.push_back((none_shown ? "" : "and ") + std::to_string(more) +
                    (none_shown ? " warnings" : " more warnings") +
                    ": ! marks their legs, P prints them all");
  }
  for (size_t i = 0; i < below.size(); ++i)
    screen.PrintAt(kTotalsRow + 1 + static_cast<int>(i), 1,
                   common::UsingText(below[i], WorksheetScreen::kWidth));
  screen.PrintAt(
      kMoreKeysRow, 1,
      common::UsingText(std::string(kMoreKeys), WorksheetScreen::kWidth - pages.size()) + pages);
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, kKeys);
  message_.clear();
}

bool NavlogScreen::ChangeSetting(const std::string& key) {
  for (const SettingKey& k : kSettingKeys) {
    if (key != k.key) continue;
    std::string name = k.name;
    std::string prompt = k.prompt;
    std::string leg = std::to_string(cursor_);
    if (name == "wind.") prompt = "Wind of leg " + leg + ", DIR/SPEED (empty: the route's): ";
    if (name == "alt.")
      prompt = "Altitude of leg " + leg + ", feet or FL085 (empty: the route's): ";
    if (name.ends_with(".")) name += leg;
    navlog::NavlogSettings settings = NavlogSettingsOf(run_.ws());
    std::vector<navlog::RoutePoint> points = NavlogPoints(run_.ws(), run_.details());
    std::optional<std::string> typed =
        run_.screen().ReadLine(prompt, k.longest, true, CurrentValue(settings, name, points),
                               WorksheetScreen::Initial::kReplace);
    if (!typed) return true;
    std::string value = common::Trimmed(*typed);
    if (value.empty()) value = EmptyMeans(name);
    std::string error;
    if (!navlog::SetNavlogSetting(settings, name, value, points, error)) {
      Refuse(error);
      return true;
    }
    StoreNavlogSettings(run_.ws(), settings);
    Rebuild();
    return true;
  }
  return false;
}

void NavlogScreen::ToggleRules() {
  navlog::NavlogSettings settings = NavlogSettingsOf(run_.ws());
  settings.rules = settings.rules == navlog::FlightRules::kVfr ? navlog::FlightRules::kIfr
                                                               : navlog::FlightRules::kVfr;
  StoreNavlogSettings(run_.ws(), settings);
  Rebuild();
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
      std::string why = run_.machine().printer().TakeComplaint();
      Refuse("The printer is not ready: " + (why.empty() ? "nothing more was printed" : why));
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
    return Refuse("K takes DOS names (D:\\BRIEF.PDF); a host path: vxrt brief PATH");
  if (!common::Upper(name).ends_with(".PDF")) return Refuse("A briefing is a .PDF file: " + name);
  pc::Dos& dos = run_.machine().dos();
  if (dos.FileExists(name) && !Confirmed(run_.screen(), "Replace " + name + " (Y/N)? ")) return;
  std::string why;
  std::optional<std::string> pdf =
      RouteBriefingPdf({run_.machine(), run_.ws(), run_.details(), run_.rows(), run_.cycle_text(),
                        run_.brief_page()},
                       why);
  if (!pdf) return Refuse("Cannot make the briefing: " + why);
  if (std::optional<std::string> not_written = common::WriteFileWholeWhyNot(dos, name, *pdf))
    return Refuse("Cannot write " + name + (not_written->empty() ? "" : ": " + *not_written));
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
    else if (key == "K")
      WriteBriefing();
    else if (key == "V")
      ToggleRules();
    else if (key == "B")
      ReadWindsAloft();
    else if (key == ExtendedKey(pc::key::kF1) || key == "?")
      common::ShowHelpPage(run_.machine(), run_.ws(), NavlogHelp());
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
