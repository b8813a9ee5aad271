#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The settings file (INI style: "[section]" then "key = value"; "#" or ";"
// start a comment) with command-line overrides on top. Keys are
// "section.key", compared without case.
class Settings {
 public:
  struct Problem {
    int line;
    std::string what;  // "expected key = value"
  };
  // Reads the file's settings. A malformed line is left out and told in
  // problems; the rest is read all the same.
  void LoadText(std::string_view text, std::vector<Problem>& problems);
  // The same, false with the first problem ("line 3: expected key = value").
  bool LoadText(std::string_view text, std::string& error);
  void Set(std::string key, std::string value);
  void Remove(std::string_view key);

  std::optional<std::string> Get(std::string_view key) const;
  std::string GetOr(std::string_view key, std::string fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  // Every key set, in order; and the file's line a key was read from (0 for
  // one set from the command line).
  std::vector<std::string> Keys() const;
  int Line(std::string_view key) const;

 private:
  struct Value {
    std::string text;
    int line = 0;
  };
  static std::string Normalize(std::string_view key);
  std::map<std::string, Value> values_;
};

}  // namespace pc
