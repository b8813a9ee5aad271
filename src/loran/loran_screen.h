#pragma once
#include <string>
#include <string_view>

#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace loran {

// The screen conventions of the LORAN programmer: colours from the block,
// its own bar routine, keys read one at a time, the short beep.
class LoranScreen {
 public:
  static constexpr int kBeepFrequency = 800;
  static constexpr int kBeepTicks = 4;
  // Pauses in clock ticks (18.2 a second).
  static constexpr int kTwoSeconds = 36;
  static constexpr int kThreeSeconds = 55;
  static constexpr int kBrightWhite = 15;

  LoranScreen(pc::Machine& machine, const common::WorksheetState& ws)
      : machine_(machine), ws_(ws) {}

  pc::Console& Console() { return machine_.console(); }

  // A full-width bar in the bar colours with the text centred as this
  // program has always centred it: (80 - length) / 2 + 1, remainder dropped.
  // Leaves the bar colours set.
  void DrawLoranBar(int row, std::string_view text);

  void TextColours();   // ColorText on ColorBack
  void ValueColours();  // ColorValue on ColorBack
  void BarColours();    // ColorBarText on ColorBarBack
  void LineColours();   // bright white on ColorBack, for the grid lines
  // ColorText on ColorBack, then the whole screen cleared.
  void Clear();
  void PrintAt(int row, int column, std::string_view text);

  // Waits for a key; letters come back in upper case.
  pc::KeyPress ReadKey();
  void Beep();
  void Pause(int ticks);

 private:
  pc::Machine& machine_;
  const common::WorksheetState& ws_;
};

// Letters in upper case, everything else unchanged.
pc::KeyPress UpperKey(pc::KeyPress key);
// A colour number of the block as the console takes it.
int ColourNumber(float value);

}  // namespace loran
