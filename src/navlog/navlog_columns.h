#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "navlog/navlog.h"

namespace navlog {

// The columns of the log, described once for every place that shows it: the
// worksheet's screen, the printed pages, "vxrt navlog" and the PDF briefing.
// A leg takes two lines; each column sits on one of them.
struct NavLogColumn {
  enum class Align { kLeft, kRight };
  using Value = std::string (*)(const NavLogLeg&);

  const char* heading;
  int line;      // 0: the leg's first line, 1: its second
  size_t gap;    // blanks before the column on a text line
  size_t width;  // characters on a text line
  Align align;
  // A leg's note (LegNote) takes the place of this column and of those
  // after it on the line: the times and fuel of a leg that cannot be flown.
  bool yields_to_note;
  Value value;
  // Only on paper: a column for the pilot to write in.
  bool paper_only = false;
};

inline constexpr int kNavLogLinesPerLeg = 2;

const std::vector<NavLogColumn>& NavLogColumns();

// "wind exceeds airspeed" for a leg the wind does not let the airplane fly,
// "" for any other.
std::string LegNote(const NavLogLeg& leg);

// The leg's value for each column, in the order of NavLogColumns.
std::vector<std::string> NavLogCells(const NavLogLeg& leg);

}  // namespace navlog
