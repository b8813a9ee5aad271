#include "common/whole_file_write.h"
#include "loran/edit_field.h"
#include "loran/loran_run.h"
#include "loran/route_set_gpx.h"

namespace loran {

namespace {
constexpr int kPromptRow = 9;
constexpr int kPromptColumn = 10;
constexpr float kLongestFileName = 40;
}  // namespace

// G: the nine routes into a GPX file for other navigation tools, by a DOS
// file name; the old file stays until the new one is whole.
void LoranRun::GpxCommand() {
  message_box_.Draw();
  message_box_.Write(kPromptRow, kPromptColumn, "GPX file for the nine LORAN routes: ");
  std::string entry = EditField(machine_, FieldKind::kText, kLongestFileName);
  std::string name;
  for (char c : entry)
    if (c != ' ') name += c;
  if (entry == kEscapeEntry || name.empty()) return DrawWholeScreen();
  if (common::WriteFileWhole(machine_.dos(), name, RouteSetGpxText(ws_, state_.RouteTable))) {
    message_box_.Draw();
    message_box_.Write(kPromptRow, kPromptColumn, "The LORAN routes are in " + name + ".");
    screen_.Pause(LoranScreen::kTwoSeconds);
  } else {
    message_box_.ShowProblem("Cannot write " + name + ".", "No GPX file was written.");
  }
  DrawWholeScreen();
}

}  // namespace loran
