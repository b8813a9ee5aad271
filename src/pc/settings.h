#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The settings file (INI style: "[section]" then "key = value"; "#" or ";"
// start a comment) with command-line overrides on top. Keys are
// "section.key", compared without case.
class Settings {
 public:
  // Returns false with a message naming the line for a malformed file.
  bool LoadText(std::string_view text, std::string& error);
  void Set(std::string key, std::string value);

  std::optional<std::string> Get(std::string_view key) const;
  std::string GetOr(std::string_view key, std::string fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;

 private:
  static std::string Normalize(std::string_view key);
  std::map<std::string, std::string> values_;
};

}  // namespace pc
