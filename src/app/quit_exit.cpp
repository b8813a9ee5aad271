#include "app/quit_exit.h"

#include <iostream>

namespace app {

namespace {

constexpr int kExitFailure = 1;

std::string Cause(const pc::QuitRequest& quit) {
  switch (quit.signal_number) {
    case pc::QuitRequest::kWindowClosed:
      return "the window was closed";
    case SIGINT:
      return "stopped by Ctrl-C (SIGINT)";
    case SIGTERM:
      return "stopped by SIGTERM";
    case SIGHUP:
      return "stopped by SIGHUP";
    default:
      return "stopped by signal " + std::to_string(quit.signal_number);
  }
}

}  // namespace

int EndOnQuit(const std::string& program, const std::string& block_path,
              const pc::QuitRequest& quit, const std::function<bool()>& save_block,
              std::unique_ptr<pc::host::QuitSignals>& signals,
              std::unique_ptr<pc::Machine>& machine) {
  // Later signals wait, blocked, while the block is saved and the terminal
  // given back; the end is by the first.
  pc::host::QuitSignals::Hold();
  bool saved = save_block && save_block();
  signals.reset();
  machine.reset();
  std::string line = program + ": " + Cause(quit) + "; ";
  if (!save_block)
    line += "nothing handed back, " + block_path + " is as it was";
  else if (saved)
    line += "the route is kept in " + block_path;
  else
    line += "cannot save " + block_path + ", the route's last changes are lost";
  std::cerr << line << std::endl;
  if (quit.signal_number != pc::QuitRequest::kWindowClosed && (!save_block || saved))
    pc::host::QuitSignals::EndBy(quit.signal_number);
  pc::host::QuitSignals::Release();
  return save_block && !saved ? kExitFailure : 0;
}

}  // namespace app
