#include "worksheet/screens/gpx_screen.h"

#include "common/text.h"
#include "common/whole_file_write.h"
#include "pc/key_codes.h"
#include "routefiles/route_file_format.h"
#include "worksheet/route_io/route_file_rows.h"

namespace worksheet {

namespace {

constexpr size_t kLongestFileName = 60;
// The extension chooses the format.
constexpr char kWritePrompt[] = "File to write (.gpx .fms .fpl .pln): ";
constexpr char kReadPrompt[] = "File to read (.gpx .fms .fpl .pln): ";

// A name with a slash is a host path: the dialog goes through the stand-in's
// drives, the shell commands take the host's paths.
const char kHostPathNote[] =
    "G takes DOS names (D:\\ROUTES\\SEA.GPX); a host path: vxrt import/export PATH";

bool IsHostPath(const std::string& name) { return name.find('/') != std::string::npos; }

std::optional<std::string> FileName(WorksheetScreen& screen, const std::string& prompt) {
  std::optional<std::string> entry = screen.ReadLine(prompt, kLongestFileName, true);
  if (!entry || common::Trimmed(*entry).empty()) return std::nullopt;
  return common::Trimmed(*entry);
}

GpxScreenResult Export(WorksheetRun& run) {
  if (run.rows().Count() == 0) return {"No rows to export", true};
  std::optional<std::string> name = FileName(run.screen(), kWritePrompt);
  if (!name) return {};
  if (IsHostPath(*name)) return {kHostPathNote, true};
  std::optional<routefiles::RouteFileFormat> format = routefiles::FormatOfName(*name);
  if (!format) return {routefiles::UnknownFormatMessage(*name), true};
  pc::Dos& dos = run.machine().dos();
  if (dos.FileExists(*name) && !Confirmed(run.screen(), "Replace " + *name + " (Y/N)? ")) return {};
  std::string text = RouteFileText(*format, run.machine(), run.ws(), run.details(), run.rows());
  if (std::optional<std::string> why = common::WriteFileWholeWhyNot(dos, *name, text))
    return {"Cannot write " + *name + (why->empty() ? "" : ": " + *why), true};
  return {"Route written to " + *name + ": " + std::to_string(run.rows().Count()) + " points"};
}

GpxScreenResult Import(WorksheetRun& run) {
  std::optional<std::string> name = FileName(run.screen(), kReadPrompt);
  if (!name) return {};
  if (IsHostPath(*name)) return {kHostPathNote, true};
  std::optional<routefiles::RouteFileFormat> format = routefiles::FormatOfName(*name);
  if (!format) return {routefiles::UnknownFormatMessage(*name), true};
  pc::Dos& dos = run.machine().dos();
  int error = 0;
  std::optional<pc::DosFile> file;
  if (dos.FileExists(*name)) file = dos.Open(*name, pc::Dos::OpenMode::kRead, error);
  if (!file) return {"Cannot read " + *name, true};
  if (file->Size() > routefiles::kLargestRouteFile)
    return {TooLargeMessage(*name, file->Size()), true};
  std::string text = file->Read(static_cast<size_t>(file->Size()));
  file.reset();
  int count = run.rows().Count();
  if (count > 0 &&
      !Confirmed(run.screen(), "Replace the " + std::to_string(count) +
                                   (count == 1 ? " row" : " rows") + " with the file's (Y/N)? "))
    return {};
  RouteRows::Snapshot before = run.rows().Take();
  RouteFileImport imported =
      ImportRouteFile(*format, run.ws(), run.details(), run.rows(), text, *name);
  // An imported route can be taken back with U, like any change of the rows.
  if (imported.ok) run.RememberRows(std::move(before));
  return {imported.message, !imported.ok};
}

}  // namespace

bool Confirmed(WorksheetScreen& screen, const std::string& question) {
  screen.Message(question);
  for (;;) {
    std::string key = screen.ReadKey();
    if (key == "Y") return true;
    if (key == "N" || key == std::string(1, static_cast<char>(pc::key::kEscape))) return false;
    screen.Beep();
  }
}

GpxScreenResult GpxCommand(WorksheetRun& run) {
  WorksheetScreen& screen = run.screen();
  screen.Message("Route file: E export the route, I import a route, Esc neither ");
  for (;;) {
    std::string key = screen.ReadKey();
    if (key == "E") return Export(run);
    if (key == "I") return Import(run);
    if (key == std::string(1, static_cast<char>(pc::key::kEscape))) return {};
    screen.Beep();
  }
}

}  // namespace worksheet
