#pragma once
#include <memory>
#include <optional>
#include <string>

#include "pc/display.h"
#include "pc/host/terminal_pictures.h"

namespace pc::host {

// The screen and keyboard in the terminal the program was started from,
// through ncursesw. Returns nullptr and a message for the user when there is
// no terminal, it is of an unknown type or cannot place the cursor, or it is
// smaller than 80 x 25; the terminal is then left as it was.
//
// While it lives it owns the terminal, and puts it back as it found it on
// destruction, on Suspend(), on Ctrl-C (raised as SIGINT, as a cooked
// terminal would), on SIGINT, SIGTERM, SIGHUP, SIGQUIT and on a crash, unless
// the program has put handlers of its own on the first three (QuitSignals).
// While the terminal is too small to show the screen, typed keys are dropped. Only one may
// exist at a time. It sets the process's LC_CTYPE from the environment so
// that Unicode can be shown; other locale categories stay "C".
//
// A graphics screen is shown as pictures says; without it, as the terminal
// answers when asked what it can show.
std::unique_ptr<Display> MakeTerminalDisplay(std::string& error,
                                             std::optional<PictureMode> pictures = std::nullopt);

}  // namespace pc::host
