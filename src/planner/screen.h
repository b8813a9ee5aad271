#pragma once
#include <string>

#include "common/key_help.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace planner {

// The two-character code of Alt-Q: every key loop tests it first.
inline const std::string kAltQKey("\0\x10", 2);
// F1: the help page of the screen's keys, where a screen has no other use
// for it.
inline const std::string kF1Key("\0\x3b", 2);

// The look every text screen of the planner shares: colours from the block,
// the title and key bars, keys read one at a time, a beep for a wrong key.
class Screen {
 public:
  Screen(pc::Machine& machine, const common::WorksheetState& ws) : machine_(machine), ws_(ws) {}

  pc::Console& Console() { return machine_.console(); }

  // A full-width bar on BarRow with BarText centred.
  void DrawBar(float BarRow, const std::string& BarText);
  void ShowMakeSelection() { DrawBar(25, "MAKE SELECTION"); }
  void ShowMakeEntry() { DrawBar(25, "MAKE ENTRY"); }

  // Waits for a key: one character, or character 0 and the scan code.
  std::string ReadKey();
  // The next key if one is waiting, else empty (INKEY$).
  std::string Inkey();
  // Waits for that many changes of the BIOS tick count; a key (taken from
  // the keyboard) ends the wait early. True when a key ended it.
  bool PauseTicks(int ticks);
  // The standard short tone for a key without a meaning.
  void Beep();
  // The page over the screen until a key, then the screen as it was.
  void ShowHelp(const common::HelpPage& page);
  // P on a graphic screen without a printer: the beep, and why on the
  // bottom row until the next key, which then acts as usual. The row is
  // then as it was.
  void RefuseWithoutPrinter();
  // Why a print did not come out, on the bottom row until the next key.
  void RefusePrint(const std::string& why);

  void TextColours();   // ColorText on ColorBack
  void ValueColours();  // ColorValue on ColorBack
  void BarColours();    // ColorBarText on ColorBarBack
  void BlinkColours();  // ColorText + 16 on ColorBack
  // Clears the screen in the normal colours and sets the border.
  void Clear();
  void PrintAt(int row, int column, const std::string& text);

 private:
  pc::Machine& machine_;
  const common::WorksheetState& ws_;
};

// Letters upper-cased, as every key comparison wants them.
std::string UpperKey(std::string key);

}  // namespace planner
