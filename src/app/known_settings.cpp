#include "app/known_settings.h"

#include <cctype>
#include <stdexcept>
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
};

const std::vector<KnownSetting>& Known() {
  static const std::vector<KnownSetting> known = {
      {"printer.target",
       Takes::kOneOf,
       {"none", "file:", "device:", "command:"},
       "none, file:PATH, device:PATH or command:COMMAND"},
      {"display.backend",
       Takes::kOneOf,
       {"terminal", "window", "headless"},
       "terminal, window or headless"},
      {"display.pictures",
       Takes::kOneOf,
       {"auto", "sixel", "kitty", "symbols", "text"},
       "auto, sixel, kitty, symbols or text"},
      {"display.sound", Takes::kSwitch, {}, ""},
      {"brief.page",
       Takes::kOneOf,
       {"letter", "a4", "a5", "kneeboard"},
       "letter, a4, a5 or kneeboard"},
      {"clock.virtual", Takes::kSwitch, {}, ""},
      {"keys.script", Takes::kKeyScript, {}, ""},
      {"serial.com1",
       Takes::kOneOf,
       {"none", "device:", "pty", "pty:"},
       "none, device:PATH, pty or pty:LINKPATH"},
      {"serial.com2",
       Takes::kOneOf,
       {"none", "device:", "pty", "pty:"},
       "none, device:PATH, pty or pty:LINKPATH"},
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
    if (allowed.back() == ':' ? v.compare(0, allowed.size(), allowed) == 0 : v == allowed)
      return true;
  }
  return false;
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

}  // namespace app
