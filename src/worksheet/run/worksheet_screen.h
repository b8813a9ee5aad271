#pragma once
#include <optional>
#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace worksheet {

// Keys as the worksheet reads them: one character, or character 0 and the
// scan code.
inline std::string ExtendedKey(uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; }
inline std::string CharKey(uint8_t c) { return std::string(1, static_cast<char>(c)); }

// The worksheet's screens look like the modules': colours from the block, a
// title bar with a spaced title on row 1, a key bar on row 25, messages and
// prompts on row 24, keys polled one at a time and a beep for a wrong one.
class WorksheetScreen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kMessageRow = 24;
  static constexpr int kKeyBarRow = 25;

  WorksheetScreen(pc::Machine& machine, const common::WorksheetState& ws)
      : machine_(machine), ws_(ws) {}

  // Clears in the normal colours, sets the border, draws the title bar.
  void Begin(const std::string& title);
  // A full-width bar with the text centred.
  void DrawBar(int row, const std::string& text);
  void PrintAt(int row, int column, const std::string& text);
  // Row 24 in the normal colours: the text, the rest blank.
  void Message(const std::string& text);

  void TextColours();
  void ValueColours();
  void BarColours();

  // Waits for a key; letters come upper-cased.
  std::string ReadKey();
  void Beep();

  // How an entry treats the text it starts with.
  enum class Initial {
    kKeep,     // typing goes on from its end
    kReplace,  // shown marked; the first character typed replaces it, an
               // editing key (Backspace, Del, the cursor keys) keeps it
  };

  // A one-line entry at row 24 after the prompt, up to max_length
  // characters, scrolling where they run past the row (a beep for one more):
  // Enter takes it, Esc (or Alt-Q) gives nullopt; Left, Right,
  // Home and End move in it, Backspace rubs out before the cursor, Del under
  // it. upper: letters are upper-cased as they are typed.
  std::optional<std::string> ReadLine(const std::string& prompt, size_t max_length, bool upper,
                                      const std::string& initial = "",
                                      Initial how = Initial::kKeep);

 private:
  pc::Machine& machine_;
  const common::WorksheetState& ws_;
};

}  // namespace worksheet
