#pragma once
#include <functional>
#include <memory>
#include <string>

#include "pc/host/quit_signals.h"
#include "pc/machine.h"

namespace app {

// What becomes of the work when the user ends a program from outside it
// (Ctrl-C, SIGTERM, SIGHUP, the window closed). save_block is the
// program's way out: the worksheet keeps its route by saving the block as
// it stands; a module gives none, since its work goes back to the
// worksheet only through its own commands, and its block stays as it was.
//
// Saves (when there is a way out), gives the terminal back, says in one line
// what became of the work, and ends the program as the signal would have.
// Returns only for a closed window (0) or a save that failed (1).
int EndOnQuit(const std::string& program, const std::string& block_path,
              const pc::QuitRequest& quit, const std::function<bool()>& save_block,
              std::unique_ptr<pc::host::QuitSignals>& signals,
              std::unique_ptr<pc::Machine>& machine);

}  // namespace app
