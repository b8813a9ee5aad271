#include <cctype>

#include "planner/airways/airway_planner.h"

namespace planner {

namespace {

constexpr int kPromptRow = 20;
constexpr int kPromptColumn = 10;
constexpr int kIdentEntryColumn = 36;
constexpr int kAirwayEntryColumn = 31;
constexpr int kClearWidth = 65;

}  // namespace

// The library number of the VOR typed, 0 after Escape or for an ident that
// is not in the library.
float AirwayPlanner::EnterVorIdent() {
  screen_.ShowMakeEntry();
  screen_.PrintAt(kPromptRow, kPromptColumn, "Enter three letter ident:");
  int esc = 0;
  std::string text = EnterCode(kPromptRow, kIdentEntryColumn, esc);
  if (esc != 0) text.clear();
  screen_.PrintAt(kPromptRow, kPromptColumn, std::string(kClearWidth, ' '));
  // Unused VOR slots hold no ident; nothing typed must not find one.
  if (text.empty()) return 0;
  for (int n = 1; n <= common::library::kVorCount; ++n)
    if (ws_.VorIdent[static_cast<size_t>(n)] == text) return static_cast<float>(n);
  return 0;
}

// The number the leading digits make, 0 without any.
float AirwayPlanner::EnterAirwayNumber() {
  screen_.ShowMakeEntry();
  screen_.PrintAt(kPromptRow, kPromptColumn, "Enter airway number: ");
  int esc = 0;
  std::string text = EnterCode(kPromptRow, kAirwayEntryColumn, esc);
  if (esc != 0) text.clear();
  screen_.PrintAt(kPromptRow, kPromptColumn, std::string(kClearWidth, ' '));
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<float>(value);
}

}  // namespace planner
