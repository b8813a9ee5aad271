#include "worksheet/commands/where_command.h"

#include <cctype>
#include <vector>

#include "app/file_places.h"
#include "common/library_lookup.h"
#include "common/worksheet_defaults.h"
#include "library/library_files.h"
#include "loran/control_file.h"
#include "loran/route_set_file.h"

namespace worksheet {

namespace {

constexpr size_t kWhatWidth = 14;

std::string Line(const std::string& what, const std::string& path, const std::string& rule) {
  std::string padded = what;
  padded.resize(kWhatWidth - 1, ' ');
  return padded + " " + path + "\n" + std::string(kWhatWidth, ' ') + rule + "\n";
}

struct DosFileUse {
  std::string what;
  std::string dos_path;
  std::string rule;
};

}  // namespace

std::string WhereText(app::Session& session) {
  // A block the worksheet has not written yet is read with the settings it
  // will start with (the data path D:).
  common::WorksheetState ws = session.block;
  if (ws.WorksheetMark.empty() && ws.DataPath.empty()) common::ApplyDefaultSettings(ws);
  pc::Dos& dos = session.machine.dos();
  std::string text;
  for (const app::PlaceLine& place : app::PlaceLines(session.places, session.settings))
    text += Line(place.what, place.path, place.rule);

  const std::string data = ws.DataPath;
  const std::string here = "in the pilot's folder (the DOS current folder)";
  const std::string on_data = "on the data path " + data + " (the worksheet's option)";
  std::vector<DosFileUse> files{
      {"VOR file", std::string(common::kVorFile), here + ", a copy of the library's"},
      {"waypoints", common::WaypointFilePath(ws), on_data},
      {"user points", common::UserWaypointFilePath(ws),
       ws.WsParam[common::param::kUserFileFixedPath] == 1
           ? "the fixed path (worksheet option: user file FIXED)"
           : here + " (worksheet option: user file CURRENT)"},
      {"LORAN routes", std::string(loran::RouteSetFile::kFileName), here},
      {"LORAN options", std::string(loran::ControlFile::kFileName), here}};
  for (std::string_view name : {vx::library::kVictorIndexFileName, vx::library::kVictorDataFileName,
                                vx::library::kJetIndexFileName, vx::library::kJetDataFileName})
    files.push_back({"airways", data + std::string(name), on_data});
  for (std::string_view name :
       {vx::library::kVorNameFileName, vx::library::kIntersectionFileName}) {
    // Beside the VOR file when there, else on the data path.
    std::string own(name);
    bool beside = dos.FileExists(own);
    files.push_back({name == vx::library::kVorNameFileName ? "VOR names" : "intersections",
                     beside ? own : data + own, beside ? here : on_data});
  }
  files.push_back({"data cycle", data + "vxcycle.txt", on_data});
  for (const DosFileUse& file : files) {
    int error = 0;
    std::optional<std::string> host = dos.HostPath(file.dos_path, error);
    std::string path = host ? *host : file.dos_path + " (its drive is mapped to no folder)";
    if (host) path = app::FullPath(path);
    if (host && !dos.FileExists(file.dos_path)) path += " (not there yet)";
    text += Line(file.what, path, file.rule);
  }
  text += Line("printer", session.settings.GetOr("printer.target", "none"),
               session.settings.Get("printer.target") ? "printer.target" : "no printer.target set");
  return text;
}

bool IsWhereCommand(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return false;
  std::string word = arguments.front();
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "where";
}

}  // namespace worksheet
