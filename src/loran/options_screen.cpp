#include "common/basic_format.h"
#include "loran/basic_value.h"
#include "loran/edit_field.h"
#include "loran/help_pages.h"
#include "loran/loran_run.h"
#include "pc/key_codes.h"

namespace loran {

namespace {

constexpr std::string_view kOptionsKeyBar = "Port          Echo wait          ESCape";
constexpr int kPortRow = 10;
constexpr int kEchoWaitRow = 11;
constexpr int kLabelColumn = 28;
constexpr int kPointerColumn = 26;
constexpr int kValueColumn = 49;
constexpr int kEntryColumn = 50;
constexpr char kPointer = 16;  // a right-pointing triangle
constexpr int kValueClearWidth = 5;
// The entry takes four digits at most: 4 to the tenth power is above it.
constexpr float kEchoWaitEntryLimit = kHighestEchoWait;

}  // namespace

void LoranRun::ShowOptionValue(int row, long value) {
  screen_.ValueColours();
  screen_.PrintAt(row, kValueColumn, common::NumberText(static_cast<double>(value)));
}

void LoranRun::OptionsScreen() {
  bool changed = false;
  screen_.Clear();
  screen_.DrawLoranBar(1, "Long Ranger Options");
  screen_.DrawLoranBar(25, kOptionsKeyBar);
  screen_.TextColours();
  screen_.PrintAt(kPortRow, kLabelColumn, "Port number.........:");
  screen_.PrintAt(kEchoWaitRow, kLabelColumn, "Echo wait time......:");
  ShowOptionValue(kPortRow, state_.PortNumber);
  ShowOptionValue(kEchoWaitRow, state_.EchoWait);
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    if (key.ascii == pc::key::kEscape) break;
    if (key.ascii == 'P') {
      // Choosing a port counts as a change even when it is the same one.
      changed = EnterPort() || changed;
    } else if (key.ascii == 'E') {
      changed = EnterEchoWait() || changed;
    } else if (key.ascii == 'H' || key.ascii == '?' ||
               (key.ascii == 0 && key.scan == pc::key::kF1)) {
      common::ShowHelpPage(machine_, ws_, OptionsHelp());
    } else {
      screen_.Beep();
    }
  }
  if (changed) WriteControlFile();
  DrawWholeScreen();
}

bool LoranRun::EnterPort() {
  bool chosen = false;
  screen_.DrawLoranBar(25, "Press 1 or 2 to indicate serial port");
  screen_.TextColours();
  screen_.PrintAt(kPortRow, kPointerColumn, std::string(1, kPointer));
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    if (key.ascii == '1' || key.ascii == '2') {
      state_.PortNumber = static_cast<int16_t>(key.ascii - '0');
      chosen = true;
      screen_.ValueColours();
      screen_.PrintAt(kPortRow, kValueColumn, std::string(kValueClearWidth, ' '));
      ShowOptionValue(kPortRow, state_.PortNumber);
      break;
    }
    if (key.ascii == pc::key::kEscape) break;
  }
  screen_.TextColours();
  screen_.PrintAt(kPortRow, kPointerColumn, " ");
  screen_.DrawLoranBar(25, kOptionsKeyBar);
  return chosen;
}

bool LoranRun::EnterEchoWait() {
  screen_.DrawLoranBar(25, "Enter a waiting time between 1000 and 9999");
  screen_.TextColours();
  screen_.PrintAt(kEchoWaitRow, kPointerColumn, std::string(1, kPointer));
  screen_.ValueColours();
  screen_.PrintAt(kEchoWaitRow, kEntryColumn, std::string(kValueClearWidth, ' '));
  screen_.Console().Locate(kEchoWaitRow, kEntryColumn);
  std::string entry = EditField(machine_, FieldKind::kWholeNumber, kEchoWaitEntryLimit);
  bool changed = false;
  if (entry != kEscapeEntry) {
    state_.EchoWait = static_cast<int32_t>(BasicValue(entry));
    changed = true;
  }
  if (state_.EchoWait < kLowestEchoWait) state_.EchoWait = kLowestEchoWait;
  screen_.ValueColours();
  screen_.PrintAt(kEchoWaitRow, kEntryColumn, std::string(kValueClearWidth, ' '));
  ShowOptionValue(kEchoWaitRow, state_.EchoWait);
  screen_.TextColours();
  screen_.PrintAt(kEchoWaitRow, kPointerColumn, " ");
  screen_.DrawLoranBar(25, kOptionsKeyBar);
  return changed;
}

}  // namespace loran
