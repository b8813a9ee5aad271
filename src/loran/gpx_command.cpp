#include <optional>

#include "common/whole_file_write.h"
#include "loran/edit_field.h"
#include "loran/loran_run.h"
#include "loran/route_set_gpx.h"
#include "pc/key_codes.h"

namespace loran {

namespace {
constexpr int kPromptRow = 9;
constexpr int kPromptColumn = 10;
constexpr float kLongestFileName = 40;

// What the file holds: every route goes in, the empty ones as empty routes.
std::string WrittenNote(const std::string& name, const RouteTableType& routes) {
  int used = 0, points = 0;
  for (int r = 1; r <= kRoutes; ++r) {
    int in_route = 0;
    for (int p = 1; p <= kPositions; ++p)
      if (TakenIntoGpx(routes[static_cast<size_t>(r)][static_cast<size_t>(p)])) ++in_route;
    if (in_route > 0) ++used;
    points += in_route;
  }
  return name + " written: " + std::to_string(kRoutes) + " LORAN routes, " + std::to_string(used) +
         " with points, " + std::to_string(points) + (points == 1 ? " point" : " points") +
         " in all";
}
}  // namespace

// G: the nine routes into a GPX file for other navigation tools, by a DOS
// file name; the old file stays until the new one is whole.
void LoranRun::GpxCommand() {
  message_box_.Draw();
  message_box_.Write(kPromptRow, kPromptColumn, "GPX file for the nine LORAN routes:");
  // The longest name and the editor's cursor fit inside the box only on a row of their own.
  screen_.Console().Locate(kPromptRow + 1, kPromptColumn);
  std::string entry = EditField(machine_, FieldKind::kText, kLongestFileName);
  std::string name;
  for (char c : entry)
    if (c != ' ') name += c;
  if (entry == kEscapeEntry || name.empty()) return DrawWholeScreen();
  // An existing file is kept unless the pilot says to replace it.
  if (probe_.FileExists(name) == FileProbe::kFound && !ReplaceConfirmed(name))
    return DrawWholeScreen();
  std::optional<std::string> why =
      common::WriteFileWholeWhyNot(machine_.dos(), name, RouteSetGpxText(ws_, state_.RouteTable));
  if (!why) {
    DrawWholeScreen();
    return ShowNote(WrittenNote(name, state_.RouteTable));
  }
  // The box has room for the whole reason; the note keeps it on the screen.
  const std::string problem = "Cannot write " + name + (why->empty() ? "" : ": " + *why);
  message_box_.ShowProblem(problem, "No GPX file was written.");
  DrawWholeScreen();
  ShowNote(problem);
}

bool LoranRun::ReplaceConfirmed(const std::string& name) {
  message_box_.Draw();
  message_box_.Write(kPromptRow, kPromptColumn, "Replace " + name + " (y/n)?");
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    if (key.ascii == 'Y') return true;
    if (key.ascii == 'N' || key.ascii == pc::key::kEscape) return false;
    screen_.Beep();
  }
}

}  // namespace loran
