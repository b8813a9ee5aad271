#pragma once
#include <string>
#include <vector>

#include "common/key_help.h"

namespace worksheet {

// One key of a screen, from which its key row, its help line and what it
// does all come, so that they cannot disagree.
template <typename Screen>
struct ScreenKey {
  // True when the pilot leaves the screen.
  using Action = bool (Screen::*)(const std::string& key);

  // The codes as WorksheetScreen::ReadKey gives them; none for a key the
  // machine takes before any screen sees it (F12, Ctrl-C).
  std::vector<std::string> codes;
  // Which of the screen's key rows names it (0: none), and how.
  int key_row = 0;
  std::string label;
  common::KeyHelp help;
  Action action = nullptr;
};

template <typename Screen>
const ScreenKey<Screen>* FindKey(const std::vector<ScreenKey<Screen>>& keys,
                                 const std::string& code) {
  for (const ScreenKey<Screen>& key : keys)
    for (const std::string& c : key.codes)
      if (c == code) return &key;
  return nullptr;
}

// The labels of one key row, in the table's order, two blanks apart.
template <typename Screen>
std::string KeyRowText(const std::vector<ScreenKey<Screen>>& keys, int key_row) {
  std::string out;
  for (const ScreenKey<Screen>& key : keys)
    // A key without a label shares another's (A/Ins Add).
    if (key.key_row == key_row && !key.label.empty()) out += (out.empty() ? "" : "  ") + key.label;
  return out;
}

template <typename Screen>
std::vector<common::KeyHelp> KeyHelpLines(const std::vector<ScreenKey<Screen>>& keys) {
  std::vector<common::KeyHelp> out;
  for (const ScreenKey<Screen>& key : keys) out.push_back(key.help);
  return out;
}

}  // namespace worksheet
