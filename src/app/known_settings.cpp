#include "app/known_settings.h"

#include <cctype>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "pc/key_script.h"
#include "pc/nearest_name.h"

namespace app {

namespace {

enum class Takes { kSwitch, kOneOf, kKeyScript };

struct KnownSetting {
  std::string key;
  Takes takes;
  // kOneOf: the values, a trailing ':' for a prefix ("file:").
  std::vector<std::string> values;
  std::string described;  // how the message names them
  std::string help;       // for --help: what it does
};

const std::vector<KnownSetting>& Known() {
  static const std::vector<KnownSetting> known = {
      {"printer.target",
       Takes::kOneOf,
       {"none", "file:", "device:", "command:"},
       "none, file:PATH, device:PATH or command:COMMAND",
       "where LPT1's bytes go: a file, a device or a command"},
      {"display.backend",
       Takes::kOneOf,
       {"terminal", "window", "headless"},
       "terminal, window or headless",
       "where the screen goes"},
      {"display.pictures",
       Takes::kOneOf,
       {"auto", "sixel", "kitty", "symbols", "text"},
       "auto, sixel, kitty, symbols or text",
       "how the terminal shows a graphic screen"},
      {"display.sound", Takes::kSwitch, {}, "", "the speaker's tones in the window"},
      {"brief.page",
       Takes::kOneOf,
       {"letter", "a4", "a5", "kneeboard"},
       "letter, a4, a5 or kneeboard",
       "the paper of vxrt brief"},
      {"clock.virtual", Takes::kSwitch, {}, "", "time passes only while the program waits"},
      {"keys.script", Takes::kKeyScript, {}, "", "keys typed first, as --keys"},
      {"serial.com1",
       Takes::kOneOf,
       {"none", "device:", "pty", "pty:"},
       "none, device:PATH, pty or pty:LINKPATH",
       "COM1's line: a serial device or a pseudo-terminal"},
      {"serial.com2",
       Takes::kOneOf,
       {"none", "device:", "pty", "pty:"},
       "none, device:PATH, pty or pty:LINKPATH",
       "COM2's line"},
  };
  return known;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsDrive(const std::string& key) {
  return key.size() == 8 && key.compare(0, 7, "drives.") == 0 &&
         std::isalpha(static_cast<unsigned char>(key[7]));
}

bool OneOf(const KnownSetting& setting, const std::string& value) {
  std::string v = Lower(value);
  for (const std::string& allowed : setting.values) {
    // A prefix needs its path or command after it.
    if (allowed.back() == ':'
            ? v.size() > allowed.size() && v.compare(0, allowed.size(), allowed) == 0
            : v == allowed)
      return true;
  }
  return false;
}

// "none, file:PATH or command:COMMAND" as "none|file:PATH|command:COMMAND".
std::string ChoicesOf(std::string_view described) {
  std::string choices;
  for (size_t i = 0; i < described.size();) {
    std::string_view rest = described.substr(i);
    size_t skip = rest.starts_with(", ") ? 2 : rest.starts_with(" or ") ? 4 : 0;
    choices += skip ? '|' : described[i];
    i += skip ? skip : 1;
  }
  return choices;
}

}  // namespace

std::string SettingProblem(const std::string& key, const std::string& value) {
  std::string name = Lower(key);
  if (IsDrive(name)) return "";
  for (const KnownSetting& setting : Known()) {
    if (setting.key != name) continue;
    switch (setting.takes) {
      case Takes::kSwitch: {
        std::string v = Lower(value);
        for (const char* ok : {"yes", "no", "1", "0", "true", "false", "on", "off"})
          if (v == ok) return "";
        return key + " takes yes or no, not \"" + value + "\"";
      }
      case Takes::kOneOf:
        return OneOf(setting, value)
                   ? ""
                   : key + " takes " + setting.described + ", not \"" + value + "\"";
      case Takes::kKeyScript:
        try {
          pc::KeyScript script(value);
          return "";
        } catch (const std::invalid_argument& e) {
          return key + ": " + e.what();
        }
    }
  }
  std::vector<std::string> names = {"drives.c", "drives.d"};
  for (const KnownSetting& setting : Known()) names.push_back(setting.key);
  return pc::NoSuchSetting(key, names, "the README's settings");
}

std::string SettingsHelp() {
  auto row = [](const std::string& name, const std::string& text) {
    std::string padded = "  " + name;
    padded.resize(22, ' ');
    return padded + text + "\n";
  };
  std::string text =
      "\nSettings (vx.ini: [section] then key = value; or --set section.key=value):\n";
  text += row("drives.A..drives.Z", "the host folder of a DOS drive letter;");
  text += row("", "unset: C: the pilot's folder, D: the installed library");
  for (const KnownSetting& setting : Known()) {
    std::string values = setting.takes == Takes::kSwitch      ? "yes|no"
                         : setting.takes == Takes::kKeyScript ? "a key script"
                                                              : ChoicesOf(setting.described);
    text += row(setting.key, setting.help + ";");
    text += row("", "takes " + values);
  }
  return text;
}

}  // namespace app
