#include "worksheet/options_screen.h"

#include "common/basic_format.h"
#include "common/library_lookup.h"

namespace worksheet {

namespace {
constexpr int kHintRow = 23;
constexpr size_t kLongestText = 40;
}  // namespace

void OptionsScreen::Draw() {
  WorksheetScreen& screen = run_.screen();
  const std::vector<Option>& options = WorksheetOptions();
  screen.Begin("WORKSHEET OPTIONS");
  for (size_t i = 0; i < options.size(); ++i) {
    int row = kFirstRow + static_cast<int>(i);
    screen.TextColours();
    screen.PrintAt(row, 3, options[i].label);
    if (i == cursor_) screen.BarColours();
    else screen.ValueColours();
    screen.PrintAt(row, kValueColumn, " " + OptionValueText(run_.ws(), options[i]) + " ");
  }
  screen.TextColours();
  const Option& current = options[cursor_];
  bool steps = current.kind == OptionKind::kSwitch || current.kind == OptionKind::kChoice;
  screen.PrintAt(kHintRow, 3, std::string(steps ? "Enter changes it" : "Enter types a new value") +
                                  " (" + OptionValueHelp(current) + ")");
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, "Up/Down Choose  Enter Change  Esc Back to the route");
  message_.clear();
}

void OptionsScreen::Change(const Option& option) {
  WorksheetScreen& screen = run_.screen();
  if (option.kind == OptionKind::kSwitch || option.kind == OptionKind::kChoice) {
    StepOption(run_.ws(), option);
    return;
  }
  std::optional<std::string> entry = screen.ReadLine(option.label + ": ", kLongestText, false,
                                                     OptionValueText(run_.ws(), option));
  if (!entry) return;
  std::string error;
  if (!SetOption(run_.ws(), option, *entry, error)) {
    message_ = error;
    screen.Beep();
  }
}

void OptionsScreen::Run() {
  const std::vector<Option>& options = WorksheetOptions();
  common::WorksheetState& ws = run_.ws();
  // Where the library comes from, to know whether to read it again.
  std::string files_before = common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws);
  for (;;) {
    Draw();
    std::string key = run_.screen().ReadKey();
    if (key == std::string(1, static_cast<char>(pc::key::kEscape)) ||
        key == ExtendedKey(pc::key::kAltQ))
      break;
    if (key == ExtendedKey(pc::key::kUp)) cursor_ = cursor_ == 0 ? options.size() - 1 : cursor_ - 1;
    else if (key == ExtendedKey(pc::key::kDown)) cursor_ = (cursor_ + 1) % options.size();
    else if (key == std::string(1, static_cast<char>(pc::key::kEnter)) || key == " ")
      Change(options[cursor_]);
    else run_.screen().Beep();
  }
  if (common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws) != files_before)
    run_.ReloadLibrary();
}

}  // namespace worksheet
