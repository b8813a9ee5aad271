#pragma once
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/machine.h"

namespace common {

// One line of a help page: the keys as a pilot reads them ("F7, F8") and
// what they do ("move the cursor row up, down").
struct KeyHelp {
  std::string keys;
  std::string does;
};

// A screen's help: its keys, then lines of notes (an empty one for a gap).
struct HelpPage {
  std::string title;  // shown spaced on the title bar: "ROUTE WORKSHEET HELP"
  std::vector<KeyHelp> keys;
  std::vector<std::string> notes;
  std::string back = "Any key goes back";  // the bar of the last page
};

// Shows the page over whatever is on the screen, text or graphics, in the
// block's colours: the keys in a column as wide as the widest, long texts
// wrapped beneath. A page too long for rows 3..24 goes on over more pages,
// any key showing the next and Esc going back at once. Any key on the last
// page goes back; the screen is then exactly as it was (cells, colours,
// cursor, the picture of a graphic screen), and the key is used up.
void ShowHelpPage(pc::Machine& machine, const WorksheetState& ws, const HelpPage& page);

// The lines of the page as they are laid out, for ShowHelpPage and its tests.
std::vector<std::string> HelpLines(const HelpPage& page);

}  // namespace common
