#include "worksheet/commands/commands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "common/basic_format.h"
#include "common/lat_lon_text.h"
#include "common/library_cycle.h"
#include "common/library_lookup.h"
#include "common/text.h"
#include "navlog/navlog_text.h"
#include "pc/nearest_name.h"
#include "routefiles/route_file_format.h"
#include "routefiles/route_string.h"
#include "worksheet/route_io/brief_route.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/route_io/route_file_rows.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet/route_io/route_string_extras.h"
#include "worksheet/route_io/route_string_read.h"
#include "worksheet/route_io/winds_aloft.h"
#include "worksheet/rows/point_search.h"
#include "worksheet/rows/route_reverse.h"
#include "worksheet/run/worksheet_options.h"

namespace worksheet {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadCommand = 2;

CommandOutcome Bad(const std::string& message) {
  return {kBadCommand, "", "vxrt: " + message + "\n"};
}
CommandOutcome Failed(const std::string& message) {
  return {kFailed, "", "vxrt: " + message + "\n"};
}

// ": " and the system's reason for a failed file call (errno cleared
// before it), or nothing when it gave none.
std::string Because() { return errno ? std::string(": ") + std::strerror(errno) : ""; }

// Every change is saved here: a leg the pilot gave a wind or altitude of its
// own that the rows no longer have loses them, and the command says so.
CommandOutcome Saved(WorksheetRun& run, CommandOutcome outcome) {
  std::string dropped = DropStaleLegSettings(run.ws(), run.details());
  errno = 0;
  if (!run.SaveBlock()) return Failed("cannot save the worksheet block" + Because());
  if (!dropped.empty()) outcome.err += "vxrt: " + dropped + "\n";
  return outcome;
}

// "KSEA SEA V23 BTG KSFO", in one argument or several.
CommandOutcome RouteFromString(WorksheetRun& run, const PointIndex& index,
                               const std::vector<std::string>& texts) {
  RouteStringRead read = ReadRouteString(run.machine().dos(), run.ws(), run.details(), index,
                                         routefiles::RouteWords(texts));
  if (!read.ok) return Failed(read.error);
  MatchedRows matched = MatchRoute(run.ws(), run.details(), read.route);
  if (!matched.error.empty()) return Failed(matched.error);
  RouteRows& rows = run.rows();
  rows.Clear();
  for (const RowContent& row : matched.rows) rows.Insert(rows.Count() + 1, row);
  CommandOutcome outcome;
  for (const std::string& note : TakeRouteStringExtras(run.ws(), read.extras))
    outcome.err += "vxrt: " + note + "\n";
  return Saved(run, outcome);
}

CommandOutcome Route(WorksheetRun& run, const std::vector<std::string>& ids) {
  if (ids.empty()) return Bad("route needs one or more identifiers, names or #N");
  PointIndex index(run.ws(), run.details());
  if (IsRouteStringEntry(index, ids)) return RouteFromString(run, index, ids);
  if (static_cast<int>(ids.size()) > RouteRows::kMaxRows)
    return Failed("the worksheet holds 99 rows at most");
  std::vector<RowContent> points;
  for (const std::string& id : ids) {
    std::vector<int> found =
        ExactIdentifierFirst(run.ws(), run.details(), FindPoints(run.ws(), run.details(), id), id);
    if (found.empty()) return Failed(id + ": not in the library");
    if (found.size() > 1) {
      std::string list;
      for (int n : found)
        list += "\n  " + common::UsingText("#" + std::to_string(n), 7) +
                common::Trimmed(PointDescription(run.ws(), run.details(), n));
      return Failed(id + ": " + std::to_string(found.size()) +
                    " points fit; give the one meant as #N:" + list);
    }
    points.push_back(*PointRow(run.ws(), run.details(), found.front()));
  }
  RouteRows& rows = run.rows();
  rows.Clear();
  for (const RowContent& p : points) rows.Insert(rows.Count() + 1, p);
  return Saved(run, {});
}

std::string UnknownSetting(const std::string& name) {
  std::vector<std::string> names;
  for (const Option& o : WorksheetOptions()) names.push_back(o.name);
  return pc::NoSuchSetting(name, names, "vxrt --help");
}

std::string SettingLine(const std::string& name, const std::string& value,
                        const std::string& help) {
  return common::UsingText(name, 13) +
         common::UsingText(value, std::max<size_t>(value.size() + 2, 24)) + help + "\n";
}

// "set" alone, or with names: the settings with their values and ranges,
// the navigation log's among them.
CommandOutcome ShowSettings(WorksheetRun& run, const std::vector<std::string>& names) {
  std::string out;
  std::vector<navlog::RoutePoint> points = NavlogPoints(run.ws(), run.details());
  navlog::NavlogSettings log_settings = NavlogSettingsOf(run.ws());
  if (names.empty()) {
    for (const Option& o : WorksheetOptions())
      out += SettingLine(o.name, OptionValueText(run.ws(), o), OptionValueHelp(o));
    for (const navlog::NavlogSettingLine& l : navlog::NavlogSettingLines(log_settings, points))
      out += SettingLine(l.name, l.value, l.help);
  }
  for (const std::string& name : names) {
    if (navlog::IsNavlogSetting(name)) {
      std::string error;
      std::optional<std::string> value =
          navlog::NavlogSettingValue(log_settings, name, points, error);
      if (!value) return Bad(error);
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out += SettingLine(lower, *value, "");
      continue;
    }
    const Option* option = FindOption(name);
    if (!option) return Bad(UnknownSetting(name));
    out += SettingLine(option->name, OptionValueText(run.ws(), *option), OptionValueHelp(*option));
  }
  return {kDone, out, ""};
}

CommandOutcome Set(WorksheetRun& run, const std::vector<std::string>& settings) {
  bool assigns = std::any_of(settings.begin(), settings.end(),
                             [](const std::string& s) { return s.find('=') != std::string::npos; });
  if (!assigns) return ShowSettings(run, settings);
  common::WorksheetState& ws = run.ws();
  std::string files_before = common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws);
  // All or nothing: a bad setting leaves the block as it was.
  common::WorksheetState changed = ws;
  navlog::NavlogSettings log_settings = NavlogSettingsOf(ws);
  std::vector<navlog::RoutePoint> points = NavlogPoints(ws, run.details());
  for (const std::string& s : settings) {
    size_t eq = s.find('=');
    if (eq == std::string::npos) return Bad("set takes NAME=VALUE..., or names alone to show them");
    std::string error;
    if (navlog::IsNavlogSetting(s.substr(0, eq))) {
      if (!navlog::SetNavlogSetting(log_settings, s.substr(0, eq), s.substr(eq + 1), points, error))
        return Bad(error);
      continue;
    }
    const Option* option = FindOption(s.substr(0, eq));
    if (!option) return Bad(UnknownSetting(s.substr(0, eq)));
    if (!SetOption(changed, *option, s.substr(eq + 1), error)) return Bad(error);
  }
  if (log_settings != NavlogSettingsOf(ws)) StoreNavlogSettings(changed, log_settings);
  ws = std::move(changed);
  if (common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws) != files_before)
    run.ReloadLibrary();
  return Saved(run, {});
}

CommandOutcome Plan(WorksheetRun& run) {
  if (!run.cycle().whole) return Failed(common::MixedLibraryMessage(run.ws()));
  std::string problem = PlannerRouteProblem(run.rows());
  if (problem.empty()) problem = AutomaticPlanProblem(run.ws());
  if (!problem.empty()) return Failed(problem);
  // vxaws knows data disk #2 by its waypoint file, and without it would
  // wait for the pilot to put the disk in.
  std::string disk2 = common::WaypointFilePath(run.ws());
  if (!run.machine().dos().FileExists(disk2))
    return Failed("cannot plan without data disk #2: " + disk2 +
                  " is not there (vxrt set datapath=D: names the drive that holds it)");
  ModuleResult result;
  std::string error;
  if (!run.RunModuleHere(ModuleRequest::kAutomaticSelection, result, error)) return Failed(error);
  if (result.kind != ModuleReturn::kRoute) return Failed("vxaws handed no route back");
  if (result.failed) return Failed(result.message);
  CommandOutcome outcome{kDone, RowsText(run.rows()), ""};
  // The rows are the result; what went wrong alone goes to the messages.
  if (result.trouble) outcome.err = "vxrt: " + result.message + "\n";
  return Saved(run, outcome);
}

// The rows on standard output as scripts read them; the library's data
// cycle, or what is wrong with the library, beside them on standard error.
CommandOutcome Show(WorksheetRun& run) {
  std::string about = run.cycle().whole ? run.cycle_text() : common::MixedLibraryMessage(run.ws());
  return {kDone, RowsText(run.rows()), "vxrt: " + about + "\n"};
}

// The warnings go with the table; beside CSV, among the messages.
CommandOutcome NavlogCommand(WorksheetRun& run, bool csv) {
  std::string problem = NavlogRouteProblem(run.rows());
  if (!problem.empty()) return Failed(problem);
  navlog::NavLog log = RowsNavLog(run.machine(), run.ws(), run.details(), run.rows());
  if (!csv) return {kDone, navlog::NavLogTable(log), ""};
  std::string err;
  for (const std::string& w : navlog::NavLogWarnings(log)) err += "vxrt: " + w + "\n";
  return {kDone, navlog::NavLogCsv(log), err};
}

std::string Lines(const std::vector<std::string>& lines, const std::string& prefix = "") {
  std::string out;
  for (const std::string& line : lines) out += prefix + line + "\n";
  return out;
}

// "winds FILE": the bulletin read and kept with the route; a file refused
// leaves the block as it was.
CommandOutcome WindsRead(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  std::optional<uint64_t> size = files.size ? files.size(path) : std::nullopt;
  if (size && *size > kLargestBulletinFile) return Failed(TooLargeBulletinMessage(path, *size));
  errno = 0;
  std::optional<std::string> text = files.read ? files.read(path) : std::nullopt;
  if (!text)
    return Failed("cannot read " + path + Because() + "; the log's winds stay as they were");
  if (text->size() > kLargestBulletinFile)
    return Failed(TooLargeBulletinMessage(path, text->size()));
  BulletinTaken taken = TakeBulletin(run.ws(), run.details(), path, *text);
  std::string notes = Lines(taken.notes, "vxrt: " + path + ", ");
  if (!taken.ok) return {kFailed, "", notes + "vxrt: " + taken.message + "\n"};
  return Saved(run, {kDone, Lines(BulletinSummary(run.ws(), run.details())), notes});
}

CommandOutcome Winds(WorksheetRun& run, const std::vector<std::string>& rest,
                     const HostFiles& files) {
  if (rest.empty()) return {kDone, Lines(BulletinSummary(run.ws(), run.details())), ""};
  if (rest.size() != 1) return Bad("winds takes one file, --off, or nothing");
  if (rest.front() != "--off") return WindsRead(run, rest.front(), files);
  StoreBulletin(run.ws(), std::nullopt);
  return Saved(run, {kDone, "The log takes the route's wind again\n", ""});
}

CommandOutcome Export(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  if (run.rows().Count() == 0) return Failed("no rows to export");
  if (!files.write) return Failed("cannot write files from here");
  std::optional<routefiles::RouteFileFormat> format = routefiles::FormatOfName(path);
  if (!format) return Failed(routefiles::UnknownFormatMessage(path));
  std::string text = RouteFileText(*format, run.machine(), run.ws(), run.details(), run.rows());
  errno = 0;
  if (!files.write(path, text)) {
    // A named pipe without a reader.
    if (errno == ENXIO) return Failed("nobody is reading " + path);
    return Failed("cannot write " + path + Because());
  }
  int count = run.rows().Count();
  return {kDone, path + ": " + std::to_string(count) + (count == 1 ? " point" : " points") + "\n",
          ""};
}

// The route map and the navigation log as a PDF, written whole or not at all.
CommandOutcome Brief(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  if (!common::Upper(path).ends_with(".PDF")) return Bad("brief writes a PDF: give FILE.pdf");
  if (!files.write) return Failed("cannot write files from here");
  std::string error;
  std::optional<std::string> pdf = RouteBriefingPdf(
      {run.machine(), run.ws(), run.details(), run.rows(), run.cycle_text(), run.brief_page()},
      error);
  if (!pdf) return Failed(error);
  errno = 0;
  if (!files.write(path, *pdf)) return Failed("cannot write " + path + Because());
  return {kDone, path + ": briefing on " + run.brief_page() + " pages\n", ""};
}

CommandOutcome Import(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  std::optional<routefiles::RouteFileFormat> format = routefiles::FormatOfName(path);
  if (!format) return Failed(routefiles::UnknownFormatMessage(path));
  std::optional<uint64_t> size = files.size ? files.size(path) : std::nullopt;
  if (size && *size > routefiles::kLargestRouteFile) return Failed(TooLargeMessage(path, *size));
  errno = 0;
  std::optional<std::string> text = files.read ? files.read(path) : std::nullopt;
  if (!text) return Failed("cannot read " + path + Because());
  RouteFileImport imported =
      ImportRouteFile(*format, run.ws(), run.details(), run.rows(), *text, path);
  if (!imported.ok) return Failed(imported.message);
  return Saved(run, {kDone, RowsText(run.rows()), "vxrt: " + imported.message + "\n"});
}

}  // namespace

std::string RowsText(const RouteRows& rows) {
  std::string out;
  for (int r = 1; r <= rows.Count(); ++r) {
    RowContent row = rows.Row(r);
    out += std::to_string(r) + "\t" + std::to_string(common::RoundHalfEven(row.navaid)) + "\t" +
           row.text[column::kName] + "\t" +
           common::LatitudeWithHemisphere(row.text[column::kLatitude]) + "\t" +
           common::LongitudeWithHemisphere(row.text[column::kLongitude]) + "\t" +
           row.text[column::kCity] + "\t" + row.text[column::kState] + "\n";
  }
  return out;
}

namespace {

CommandOutcome Dispatch(WorksheetRun& run, const std::vector<std::string>& arguments,
                        const HostFiles& files) {
  std::string command = common::Upper(arguments.front());
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "ROUTE") return Route(run, rest);
  if (command == "SET") return Set(run, rest);
  if (command == "SHOW" || command == "PLAN" || command == "ROUTE-STRING" || command == "REVERSE") {
    if (!rest.empty()) return Bad(arguments.front() + " takes no arguments");
    if (command == "SHOW") return Show(run);
    if (command == "REVERSE") {
      ReverseRows(run.rows());
      return Saved(run, {kDone, RowsText(run.rows()), ""});
    }
    if (command == "ROUTE-STRING")
      return {kDone,
              RouteStringOfRows(run.machine().dos(), run.ws(), run.details(), run.rows()) + "\n",
              ""};
    return Plan(run);
  }
  if (command == "IDENTIFIERS") {
    if (rest.size() > 1) return Bad("identifiers takes one prefix at most");
    std::string out;
    for (const std::string& ident :
         IdentifiersStartingWith(run.ws(), run.details(), rest.empty() ? "" : rest.front()))
      out += ident + "\n";
    return {kDone, out, ""};
  }
  if (command == "NAVLOG") {
    if (rest.size() > 1 || (rest.size() == 1 && rest.front() != "--csv"))
      return Bad("navlog takes only --csv");
    return NavlogCommand(run, !rest.empty());
  }
  if (command == "BRIEF") {
    if (rest.size() != 1) return Bad("brief needs one file name");
    return Brief(run, rest.front(), files);
  }
  if (command == "WINDS") return Winds(run, rest, files);
  if (command == "EXPORT" || command == "IMPORT") {
    if (rest.size() != 1) return Bad(arguments.front() + " needs one file name");
    return command == "EXPORT" ? Export(run, rest.front(), files)
                               : Import(run, rest.front(), files);
  }
  return Bad("unknown command " + arguments.front() + " (see vxrt --help)");
}

}  // namespace

CommandOutcome RunCommand(WorksheetRun& run, const std::vector<std::string>& arguments,
                          const HostFiles& files) {
  if (arguments.empty()) return Bad("no command");
  run.Start();
  CommandOutcome outcome = Dispatch(run, arguments, files);
  // Without the screen's summary row, a missing file would go unseen: a
  // route "not in the library", a plan through airports only.
  std::string missing = MissingFilesText(run.machine().dos(), run.summary());
  if (!missing.empty())
    outcome.err = "vxrt: library files missing: " + missing + "\n" + outcome.err;
  return outcome;
}

std::optional<std::string> ImportedFile(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2 || common::Upper(arguments.front()) != "IMPORT") return std::nullopt;
  return arguments.back();
}

bool CommandOnlyReads(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::string command = common::Upper(arguments.front());
  return command == "SHOW" || command == "EXPORT" || command == "NAVLOG" ||
         command == "ROUTE-STRING" || command == "WHERE" || command == "IDENTIFIERS" ||
         (command == "WINDS" && arguments.size() == 1) || command == "BRIEF";
}

std::string CommandHelp() {
  std::string values;
  for (const Option& o : WorksheetOptions())
    values += "    " + common::UsingText(o.name, 14) + OptionValueHelp(o) + "\n";
  return "\nCommands (without one, the worksheet's screens start):\n"
         "  route ID...         make the route of these points, in order: identifiers\n"
         "                      (SEA, KSEA), names as on the screen, or #N for library\n"
         "                      number N; an entry that fits several points is refused\n"
         "                      with the list of them\n"
         "  route \"STRING\"      a route string, \"KSEA SEA V23 OED KSFO\": each\n"
         "                      airway (V23, J45) followed through the airway files\n"
         "                      with the intersections the planner inserts, DCT or\n"
         "                      no airway straight on, 4727N12219W a point by its\n"
         "                      position; a word V23, J45 or DCT makes the words a\n"
         "                      string, and so does one quoted text of identifiers\n"
         "  route-string        the rows as a route string\n"
         "  reverse             the route the other way round; prints the rows as show\n"
         "  set NAME=VALUE...   change settings (all or none); set alone lists every\n"
         "                      setting with its value and range, set NAME... those:\n" +
         values + navlog::NavlogSettingsHelp() +
         "  show                the rows, one a line, tab-separated: row, library\n"
         "                      number, name, latitude, longitude, city, state; the\n"
         "                      library's data cycle on standard error (\"data 2013.10\",\n"
         "                      \"out of date\" after its 28 days, \"data cycle unknown\")\n"
         "  plan                automatic waypoint selection by vxaws between the\n"
         "                      departure and the destination; prints the rows as show\n"
         "  navlog [--csv]      the navigation log of the rows: airway, altitude, true and\n"
         "                      magnetic course, headings, frequency, distances, times,\n"
         "                      clock times and fuel of each leg, the altitudes checked\n"
         "                      against the MEA and the cruising altitudes (rules)\n"
         "  winds FILE          reads the NWS winds and temperatures aloft forecast (the\n"
         "                      FB text bulletin, low level and high level one after the\n"
         "                      other) and keeps it with the route: each leg takes its\n"
         "                      wind and temperature at its midpoint and cruise altitude\n"
         "  winds               the bulletin in use: issued, DATA BASED ON, VALID ... FOR\n"
         "                      USE ..., its stations\n"
         "  winds --off         back to the route's wind\n"
         "  brief FILE.pdf      the briefing to print: the route map (page 1) and the\n"
         "                      navigation log as a PDF, on the paper brief.page names\n"
         "                      in vx.ini or --set (letter, a4, a5, kneeboard: the\n"
         "                      default, 5.5 x 8.5 in)\n"
         "  export FILE.gpx     writes the rows as one GPX route (name as shown,\n"
         "                      identifier in cmt, kind in type) for other tools;\n"
         "                      FILE.fms an X-Plane 11/12 plan, FILE.fpl a Garmin one,\n"
         "                      FILE.pln a flight simulator one, with their airways\n"
         "  import FILE.gpx     the file's first route (else its first track, else its\n"
         "                      waypoints) becomes the route: each point the library\n"
         "                      point of its identifier or name within 0.5 nm, else a\n"
         "                      point of the worksheet's own; prints the rows as show;\n"
         "                      .fms, .fpl and .pln plans are read the same way\n"
         "  identifiers [PREFIX] the library's identifiers that begin with PREFIX, one\n"
         "                      a line (what shell completion offers after route)\n"
         "  where               every file and folder in use (settings, the pilot's\n"
         "                      folder, the block, drives, library and LORAN files,\n"
         "                      the printer) and the rule that chose each\n"
         "Commands need no terminal: they run headless unless --display says otherwise.\n"
         "\nOn the screens: A, Ins, Del/D, F7/F8, S, E, R edit the route, U undoes the last\n"
         "change; W, I, V start vxaws (automatic, interactive, Victor chart), L vxazl,\n"
         "N the navigation log, O the options, G a route file, F1 the help. Esc asks\n"
         "before leaving, Alt-Q leaves at once; both keep the route in the block file,\n"
         "and so do Ctrl-C, SIGTERM and SIGHUP.\n";
}

}  // namespace worksheet
