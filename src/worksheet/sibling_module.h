#pragma once
#include <string>

#include "app/program_runner.h"

namespace worksheet {

// Runs a module as a child of the worksheet, the way "vxrt plan" needs it:
// the block saved to its file, the module started next to this program with
// the same settings, headless, on the virtual clock, with no keys and
// without chaining; then the block read back from the file. False with a
// message when the module did not end well (its block is then not taken).
bool RunSiblingModule(app::Session& session, const std::string& program, std::string& error);

}  // namespace worksheet
