#include "loran/help_pages.h"

namespace loran {

const common::HelpPage& ProgrammingHelp() {
  static const common::HelpPage page{
      "LORAN PROGRAMMING HELP",
      {
          {"F1..F9", "choose LORAN route 1..9 to build (row 24 names it)"},
          {"1..9", "put the point under the cursor at that position of the route"},
          {"Space, Del, 0", "take the point under the cursor out of the route"},
          {"Cursor keys", "move the cursor; Enter moves down, Home and End to the corners"},
          {"S", "save the nine routes as a named route set (up to 40)"},
          {"R", "recall a saved route set (its points become the rows)"},
          {"D", "delete a saved route set"},
          {"X", "export the points and routes to the Long Ranger receiver"},
          {"Alt-X", "the same, printing what goes wrong on the line"},
          {"G", "write the nine routes to a GPX file"},
          {"O", "the options: serial port and echo wait"},
          {"H, ?", "this help"},
          {"Esc", "back to the worksheet (asks if changed routes are not saved)"},
          {"Alt-Q", "back to the worksheet at once"},
          {"F12", "save a picture of the screen as screen-DATE-TIME.png"},
      },
      {"A digit beside a name is its position in the current route."},
      "Any key goes back to the routes"};
  return page;
}

const common::HelpPage& OptionsHelp() {
  static const common::HelpPage page{
      "LONG RANGER OPTIONS HELP",
      {
          {"P", "choose the serial port: then 1 for COM1 or 2 for COM2, Esc keeps it"},
          {"E",
           "type the echo wait, 1000..9999 (the export's wait for each echoed "
           "character); Enter takes it, Esc keeps the old one"},
          {"F1, H, ?", "this help"},
          {"Esc", "back to the programming screen, the options kept in vxazctrl.dat"},
          {"F12", "save a picture of the screen as screen-DATE-TIME.png"},
      },
      {},
      "Any key goes back to the options"};
  return page;
}

}  // namespace loran
