#pragma once
#include <string_view>

// What the selection's screens and rules share: the switch texts and the
// places on the selection screen that more than one piece draws.
namespace planner {

inline constexpr std::string_view kYes = "YES";
inline constexpr std::string_view kNo = "NO ";

namespace selection_layout {
constexpr int kListLines = 20;         // entries on one page of the list
constexpr int kFirstListRow = 4;       // row of the first list line
constexpr int kNumberColumn = 6;       // three-digit entry numbers
constexpr int kFrameNumberColumn = 7;  // two-digit numbers of the bare frame
constexpr int kNameColumn = 14;
constexpr int kNameWidth = 12;
constexpr int kFieldRowOffset = 9;  // a criteria field's row is its cursor + 9
constexpr int kValueColumn = 65;
constexpr int kKeyBarRow = 25;
// "One", "Moment", "Please" stand in the name column while the selection runs.
constexpr int kWaitingFirstRow = 6;
constexpr int kWaitingLastRow = 8;
constexpr int kWaitingWidth = 6;
}  // namespace selection_layout

}  // namespace planner
