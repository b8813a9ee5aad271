#include "worksheet/screens/options_screen.h"

#include "common/basic_format.h"
#include "common/key_help.h"
#include "common/library_lookup.h"

namespace worksheet {

namespace {
constexpr int kHintRow = 23;
constexpr size_t kLongestText = 40;

}  // namespace

const std::vector<OptionsScreen::Key>& OptionsScreen::Keys() {
  static const std::vector<Key> keys = {
      {{ExtendedKey(pc::key::kUp), ExtendedKey(pc::key::kDown)},
       kKeyBar,
       "Up/Down Choose",
       {"Up, Down", "choose a setting"},
       &OptionsScreen::Choose},
      {{CharKey(pc::key::kEnter), " "},
       kKeyBar,
       "Enter Change",
       {"Enter, Space",
        "change it: a switch or a choice steps to its next value; a number or "
        "a text is typed (the first digit replaces a number; Backspace, Del "
        "and the cursor keys edit it; Enter takes it, Esc keeps the old one)"},
       &OptionsScreen::Change},
      {{CharKey(pc::key::kEscape), ExtendedKey(pc::key::kAltQ)},
       kKeyBar,
       "Esc Back to the route",
       {"Esc", "back to the route"},
       &OptionsScreen::Back},
      {{ExtendedKey(pc::key::kF1), "H", "?"},
       0,
       "",
       {"F1, H, ?", "this help"},
       &OptionsScreen::Help},
      {{}, 0, "", {"F12", "save a picture of the screen as screen-DATE-TIME.png"}},
  };
  return keys;
}

void OptionsScreen::Draw() {
  WorksheetScreen& screen = run_.screen();
  const std::vector<Option>& options = WorksheetOptions();
  screen.Begin("WORKSHEET OPTIONS");
  for (size_t i = 0; i < options.size(); ++i) {
    int row = kFirstRow + static_cast<int>(i);
    screen.TextColours();
    screen.PrintAt(row, 3, options[i].label);
    if (i == cursor_)
      screen.BarColours();
    else
      screen.ValueColours();
    screen.PrintAt(row, kValueColumn, " " + OptionValueText(run_.ws(), options[i]) + " ");
  }
  screen.TextColours();
  const Option& current = options[cursor_];
  bool steps = current.kind == OptionKind::kSwitch || current.kind == OptionKind::kChoice;
  screen.PrintAt(kHintRow, 3,
                 std::string(steps ? "Enter changes it" : "Enter types a new value") + " (" +
                     OptionValueHelp(current) + ")");
  screen.Message(message_);
  screen.DrawBar(WorksheetScreen::kKeyBarRow, KeyRowText(Keys(), kKeyBar));
  message_.clear();
}

bool OptionsScreen::Choose(const std::string& key) {
  size_t count = WorksheetOptions().size();
  if (key == ExtendedKey(pc::key::kUp))
    cursor_ = cursor_ == 0 ? count - 1 : cursor_ - 1;
  else
    cursor_ = (cursor_ + 1) % count;
  return false;
}

bool OptionsScreen::Change(const std::string&) {
  const Option& option = WorksheetOptions()[cursor_];
  WorksheetScreen& screen = run_.screen();
  if (option.kind == OptionKind::kSwitch || option.kind == OptionKind::kChoice) {
    StepOption(run_.ws(), option);
    return false;
  }
  std::optional<std::string> entry =
      screen.ReadLine(option.label + ": ", kLongestText, false, OptionValueText(run_.ws(), option),
                      option.kind == OptionKind::kNumber ? WorksheetScreen::Initial::kReplace
                                                         : WorksheetScreen::Initial::kKeep);
  if (!entry) return false;
  std::string error;
  if (!SetOption(run_.ws(), option, *entry, error)) {
    message_ = error;
    screen.Beep();
  }
  return false;
}

bool OptionsScreen::Help(const std::string&) {
  common::ShowHelpPage(
      run_.machine(), run_.ws(),
      {"WORKSHEET OPTIONS HELP", KeyHelpLines(Keys()), {}, "Any key goes back to the options"});
  return false;
}

bool OptionsScreen::Back(const std::string&) { return true; }

void OptionsScreen::Run() {
  common::WorksheetState& ws = run_.ws();
  // Where the library comes from, to know whether to read it again.
  std::string files_before = common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws);
  for (;;) {
    Draw();
    std::string code = run_.screen().ReadKey();
    const Key* key = FindKey(Keys(), code);
    if (!key || !key->action)
      run_.screen().Beep();
    else if ((this->*key->action)(code))
      break;
  }
  if (common::WaypointFilePath(ws) + "|" + common::UserWaypointFilePath(ws) != files_before)
    run_.ReloadLibrary();
}

}  // namespace worksheet
