#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_places.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "pc/settings.h"

namespace app {

struct ProgramInfo {
  std::string name;            // "vxaws"
  std::string summary;         // one line for --help
  std::string arguments_help;  // commands the program takes, for --help; empty: none
  // Ended from outside (Ctrl-C, a signal, the window closed): true saves the
  // block as it stands (the worksheet's route), false leaves the file as it
  // was (a module hands its work back only through its own commands).
  bool saves_block_on_quit = false;
  // A block file that cannot be read is set aside as BLOCK.bad and the
  // screens start with a fresh one (the worksheet); otherwise the run ends.
  bool offers_fresh_block = false;
  // True for a command that only reads the block (it runs beside the
  // block's owner); every other run takes the block's lock first.
  std::function<bool(const std::vector<std::string>& arguments)> only_reads = nullptr;
  // Called before the block's lock is taken: what may wait long (a file
  // read from a pipe) is done here, so that it keeps no one else out.
  std::function<void(const std::vector<std::string>& arguments)> before_lock = nullptr;
};

// What a program's body works with.
struct Session {
  pc::Machine& machine;
  common::WorksheetState& block;
  const CommandLine& command_line;
  const pc::Settings& settings;
  // Where the settings, the pilot's folder, the block and the drives are.
  const FilePlaces& places;
  // Writes the block file now (atomically); false when it could not.
  std::function<bool()> save_block;
  // False when the block does not come from the worksheet: no block file,
  // or one the worksheet has not marked. A module was then started by hand.
  bool from_worksheet = true;
  // A notice before the screen comes: two seconds on the bottom row, or
  // without a screen on standard error.
  std::function<void(const std::string&)> notice;
  // Said on standard error once the terminal is given back.
  std::string closing_note;
};

// Returns the exit code of a normal end. A chain is thrown as
// common::ChainRequest and handled by RunProgram.
using ProgramBody = std::function<int(Session&)>;

// Everything around a program: command line, settings, the stand-in PC, the
// block file, chaining to a sibling, the screen dump and the exit code.
int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

}  // namespace app
