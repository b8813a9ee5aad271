#include "worksheet/gpx_screen.h"

#include "common/whole_file_write.h"
#include "pc/key_codes.h"
#include "worksheet/gpx_route.h"

namespace worksheet {

namespace {

constexpr size_t kLongestFileName = 60;

// Y or N (Esc counts as N) after the question on the message row.
bool Confirmed(WorksheetScreen& screen, const std::string& question) {
  screen.Message(question);
  for (;;) {
    std::string key = screen.ReadKey();
    if (key == "Y") return true;
    if (key == "N" || key == std::string(1, static_cast<char>(pc::key::kEscape))) return false;
    screen.Beep();
  }
}

std::optional<std::string> FileName(WorksheetScreen& screen, const std::string& prompt) {
  std::optional<std::string> entry = screen.ReadLine(prompt, kLongestFileName, true);
  if (!entry || Trimmed(*entry).empty()) return std::nullopt;
  return Trimmed(*entry);
}

GpxScreenResult Export(WorksheetRun& run) {
  if (run.rows().Count() == 0) return {"No rows to export", true};
  std::optional<std::string> name = FileName(run.screen(), "GPX file to write: ");
  if (!name) return {};
  pc::Dos& dos = run.machine().dos();
  if (dos.FileExists(*name) && !Confirmed(run.screen(), "Replace " + *name + " (Y/N)? "))
    return {};
  std::string text = RouteGpxText(run.ws(), run.details(), run.rows());
  if (!common::WriteFileWhole(dos, *name, text))
    return {"Cannot write " + *name, true};
  return {"Route written to " + *name + ": " + std::to_string(run.rows().Count()) + " points"};
}

GpxScreenResult Import(WorksheetRun& run) {
  std::optional<std::string> name = FileName(run.screen(), "GPX file to read: ");
  if (!name) return {};
  pc::Dos& dos = run.machine().dos();
  int error = 0;
  std::optional<pc::DosFile> file;
  if (dos.FileExists(*name)) file = dos.Open(*name, pc::Dos::OpenMode::kRead, error);
  if (!file) return {"Cannot read " + *name, true};
  std::string text = file->Read(static_cast<size_t>(file->Size()));
  file.reset();
  int count = run.rows().Count();
  if (count > 0 &&
      !Confirmed(run.screen(), "Replace the " + std::to_string(count) +
                                   (count == 1 ? " row" : " rows") + " with the file's (Y/N)? "))
    return {};
  RouteRows::Snapshot before = run.rows().Take();
  GpxImport imported = ImportGpxRoute(run.ws(), run.details(), run.rows(), text, *name);
  // An imported route can be taken back with U, like any change of the rows.
  if (imported.ok) run.RememberRows(std::move(before));
  return {imported.message, !imported.ok};
}

}  // namespace

GpxScreenResult GpxCommand(WorksheetRun& run) {
  WorksheetScreen& screen = run.screen();
  screen.Message("GPX file: E export the route, I import a route, Esc neither ");
  for (;;) {
    std::string key = screen.ReadKey();
    if (key == "E") return Export(run);
    if (key == "I") return Import(run);
    if (key == std::string(1, static_cast<char>(pc::key::kEscape))) return {};
    screen.Beep();
  }
}

}  // namespace worksheet
