#include "pc/settings.h"

#include <cctype>

namespace pc {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string Settings::Normalize(std::string_view key) {
  std::string out(Trim(key));
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void Settings::LoadText(std::string_view text, std::vector<Problem>& problems) {
  std::string section;
  int line_number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        problems.push_back({line_number, "section without ']'"});
        // What follows belongs to no section that can be named.
        section = "?";
        continue;
      }
      section = Normalize(line.substr(1, line.size() - 2));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problems.push_back({line_number, "expected key = value"});
      continue;
    }
    std::string key = Normalize(line.substr(0, eq));
    key = section.empty() ? key : section + "." + key;
    values_[key] = Value{std::string(Trim(line.substr(eq + 1))), line_number};
  }
}

bool Settings::LoadText(std::string_view text, std::string& error) {
  std::vector<Problem> problems;
  LoadText(text, problems);
  if (problems.empty()) return true;
  error = "line " + std::to_string(problems.front().line) + ": " + problems.front().what;
  return false;
}

void Settings::Set(std::string key, std::string value) {
  values_[Normalize(key)] = Value{std::move(value), 0};
}

void Settings::Remove(std::string_view key) { values_.erase(Normalize(key)); }

std::optional<std::string> Settings::Get(std::string_view key) const {
  auto it = values_.find(Normalize(key));
  if (it == values_.end()) return std::nullopt;
  return it->second.text;
}

std::string Settings::GetOr(std::string_view key, std::string fallback) const {
  std::optional<std::string> v = Get(key);
  return v ? *v : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  std::optional<std::string> v = Get(key);
  if (!v) return fallback;
  std::string s = Normalize(*v);
  return s == "1" || s == "yes" || s == "true" || s == "on";
}

std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

int Settings::Line(std::string_view key) const {
  auto it = values_.find(Normalize(key));
  return it == values_.end() ? 0 : it->second.line;
}

}  // namespace pc
