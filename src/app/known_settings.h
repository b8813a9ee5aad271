#pragma once
#include <string>

namespace app {

// What is wrong with a setting of vx.ini or --set: a name that is no
// setting ("printer.targte: no such setting; did you mean printer.target?")
// or a value the setting does not take ("clock.virtual takes yes or no, not
// \"maybe\""). Empty when it is a setting and a value of it.
std::string SettingProblem(const std::string& key, const std::string& value);

// Every setting with the values it takes, for --help.
std::string SettingsHelp();

}  // namespace app
