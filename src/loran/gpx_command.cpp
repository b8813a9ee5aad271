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
  // An existing file is kept unless the pilot says to replace it.
  if (probe_.FileExists(name) == FileProbe::kFound && !ReplaceConfirmed(name))
    return DrawWholeScreen();
  if (common::WriteFileWhole(machine_.dos(), name, RouteSetGpxText(ws_, state_.RouteTable))) {
    message_box_.Draw();
    message_box_.Write(kPromptRow, kPromptColumn, "The LORAN routes are in " + name + ".");
    screen_.Pause(LoranScreen::kTwoSeconds);
  } else {
    message_box_.ShowProblem("Cannot write " + name + ".", "No GPX file was written.");
  }
  DrawWholeScreen();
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
