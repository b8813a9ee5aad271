#include "worksheet/commands.h"

#include <cerrno>
#include <cstring>

#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "worksheet/gpx_route.h"
#include "worksheet/point_search.h"
#include "worksheet/worksheet_options.h"

namespace worksheet {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadCommand = 2;

CommandOutcome Bad(const std::string& message) { return {kBadCommand, "", "vxrt: " + message + "\n"}; }
CommandOutcome Failed(const std::string& message) { return {kFailed, "", "vxrt: " + message + "\n"}; }

// ": " and the system's reason for a failed file call (errno cleared
// before it), or nothing when it gave none.
std::string Because() { return errno ? std::string(": ") + std::strerror(errno) : ""; }

CommandOutcome Saved(WorksheetRun& run, CommandOutcome outcome) {
  errno = 0;
  if (!run.SaveBlock()) return Failed("cannot save the worksheet block" + Because());
  return outcome;
}

CommandOutcome Route(WorksheetRun& run, const std::vector<std::string>& ids) {
  if (ids.empty()) return Bad("route needs one or more identifiers, names or #N");
  if (static_cast<int>(ids.size()) > RouteRows::kMaxRows)
    return Failed("the worksheet holds 99 rows at most");
  std::vector<RowContent> points;
  for (const std::string& id : ids) {
    std::vector<int> found = FindPoints(run.ws(), run.details(), id);
    if (found.empty()) return Failed(id + ": not in the library");
    if (found.size() > 1) {
      std::string list;
      for (int n : found)
        list += "\n  " + common::UsingText("#" + std::to_string(n), 7) +
                Trimmed(PointDescription(run.ws(), run.details(), n));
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

CommandOutcome Set(WorksheetRun& run, const std::vector<std::string>& settings) {
  if (settings.empty()) return Bad("set needs NAME=VALUE");
  common::WorksheetState& ws = run.ws();
  std::string files_before = common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws);
  // All or nothing: a bad setting leaves the block as it was.
  common::WorksheetState changed = ws;
  for (const std::string& s : settings) {
    size_t eq = s.find('=');
    const Option* option = eq == std::string::npos ? nullptr : FindOption(s.substr(0, eq));
    if (!option) return Bad("no such setting: " + s.substr(0, eq) + " (see vxrt --help)");
    std::string error;
    if (!SetOption(changed, *option, s.substr(eq + 1), error)) return Bad(error);
  }
  ws = std::move(changed);
  if (common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws) != files_before)
    run.ReloadLibrary();
  return Saved(run, {});
}

CommandOutcome Plan(WorksheetRun& run) {
  std::string problem = PlannerRouteProblem(run.rows());
  if (!problem.empty()) return Failed(problem);
  ModuleResult result;
  std::string error;
  if (!run.RunModuleHere(ModuleRequest::kAutomaticSelection, result, error)) return Failed(error);
  if (result.kind != ModuleReturn::kRoute) return Failed("vxaws handed no route back");
  CommandOutcome outcome{kDone, RowsText(run.rows()), ""};
  if (!result.message.empty()) outcome.err = "vxrt: " + result.message + "\n";
  return Saved(run, outcome);
}

CommandOutcome Export(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  if (run.rows().Count() == 0) return Failed("no rows to export");
  if (!files.write) return Failed("cannot write files from here");
  errno = 0;
  if (!files.write(path, RouteGpxText(run.ws(), run.details(), run.rows())))
    return Failed("cannot write " + path + Because());
  return {};
}

CommandOutcome Import(WorksheetRun& run, const std::string& path, const HostFiles& files) {
  errno = 0;
  std::optional<std::string> text = files.read ? files.read(path) : std::nullopt;
  if (!text) return Failed("cannot read " + path + Because());
  GpxImport imported = ImportGpxRoute(run.ws(), run.details(), run.rows(), *text, path);
  if (!imported.ok) return Failed(imported.message);
  return Saved(run, {kDone, RowsText(run.rows()), "vxrt: " + imported.message + "\n"});
}

}  // namespace

std::string RowsText(const RouteRows& rows) {
  std::string out;
  for (int r = 1; r <= rows.Count(); ++r) {
    RowContent row = rows.Row(r);
    out += std::to_string(r) + "\t" + std::to_string(common::RoundHalfEven(row.navaid)) + "\t" +
           row.text[column::kName] + "\t" + row.text[column::kLatitude] + "\t" +
           row.text[column::kLongitude] + "\t" + row.text[column::kCity] + "\t" +
           row.text[column::kState] + "\n";
  }
  return out;
}

CommandOutcome RunCommand(WorksheetRun& run, const std::vector<std::string>& arguments,
                          const HostFiles& files) {
  if (arguments.empty()) return Bad("no command");
  std::string command = Upper(arguments.front());
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  run.Start();
  if (command == "ROUTE") return Route(run, rest);
  if (command == "SET") return Set(run, rest);
  if (command == "SHOW" || command == "PLAN") {
    if (!rest.empty()) return Bad(arguments.front() + " takes no arguments");
    if (command == "SHOW") return {kDone, RowsText(run.rows()), ""};
    return Plan(run);
  }
  if (command == "EXPORT" || command == "IMPORT") {
    if (rest.size() != 1) return Bad(arguments.front() + " needs one file name");
    return command == "EXPORT" ? Export(run, rest.front(), files) : Import(run, rest.front(), files);
  }
  return Bad("unknown command " + arguments.front() + " (see vxrt --help)");
}

bool CommandOnlyReads(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::string command = Upper(arguments.front());
  return command == "SHOW" || command == "EXPORT";
}

std::string CommandHelp() {
  std::string values;
  for (const Option& o : WorksheetOptions())
    values += "    " + common::UsingText(o.name, 13) + OptionValueHelp(o) + "\n";
  return "\nCommands (without one, the worksheet's screens start):\n"
         "  route ID...         make the route of these points, in order: identifiers\n"
         "                      (SEA, KSEA), names as on the screen, or #N for library\n"
         "                      number N; an entry that fits several points is refused\n"
         "                      with the list of them\n"
         "  set NAME=VALUE...   change settings (all or none):\n" +
         values +
         "  show                the rows, one a line, tab-separated: row, library\n"
         "                      number, name, latitude, longitude, city, state\n"
         "  plan                automatic waypoint selection by vxaws between the\n"
         "                      departure and the destination; prints the rows as show\n"
         "  export FILE.gpx     writes the rows as one GPX route (name as shown, identifier\n"
         "                      in cmt, kind in type) for other navigation tools\n"
         "  import FILE.gpx     the file's first route (else its first track, else its\n"
         "                      waypoints) becomes the route: each point the library\n"
         "                      point of its identifier or name within 0.5 nm, else a\n"
         "                      point of the worksheet's own; prints the rows as show\n"
         "Commands need no terminal: they run headless unless --display says otherwise.\n"
         "\nOn the screens: A, Ins, Del/D, F7/F8, S, E edit the route, U undoes the last\n"
         "change; W, I, V start vxaws (automatic, interactive, Victor chart), L vxazl,\n"
         "O the options, G a GPX file, F1 the help. Esc asks before leaving,\n"
         "Alt-Q leaves at once; both keep the route in the block file, and so do\n"
         "Ctrl-C, SIGTERM and SIGHUP.\n";
}

}  // namespace worksheet
