#pragma once
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/file_places.h"
#include "pc/machine.h"
#include "pc/settings.h"

namespace app {

// Reads the settings file the places name, lays the command line over it
// and builds the stand-in PC they describe; nullptr with a message when it
// cannot. Without places: the settings file cl names, in a planning folder.
std::unique_ptr<pc::Machine> SetUpMachine(const CommandLine& cl, pc::Settings& settings,
                                          std::string& error, const FilePlaces* places = nullptr);

}  // namespace app
