#pragma once
// The one line on a terminal that tells which file an import is reading and
// how far it is. It appears only once the import has taken a while, and
// never when the output is not a terminal (a log or a pipe stays clean).

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

namespace vx::nav {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kDelay = std::chrono::seconds(1);

  // Writes to out only when on_terminal, and not before kDelay after start.
  ProgressLine(std::ostream& out, bool on_terminal, Clock::time_point start = Clock::now());

  // "vxnav: reading FILE  NN%", redrawn in place when either changes.
  void Show(std::string_view file, int percent, Clock::time_point now = Clock::now());
  // Erases the line, if one was drawn.
  void Clear();

 private:
  std::ostream& out_;
  bool on_terminal_;
  Clock::time_point start_;
  std::string file_;
  int percent_ = -1;
  bool drawn_ = false;
};

}  // namespace vx::nav
