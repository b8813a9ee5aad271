#include "progress_line.h"

namespace vx::nav {
namespace {

// Back to the start of the line and erase it.
constexpr std::string_view kEraseLine = "\r\033[K";

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool on_terminal, Clock::time_point start)
    : out_(out), on_terminal_(on_terminal), start_(start) {}

void ProgressLine::Show(std::string_view file, int percent, Clock::time_point now) {
  if (!on_terminal_ || now - start_ < kDelay) return;
  if (drawn_ && percent == percent_ && file == file_) return;
  file_ = file;
  percent_ = percent;
  drawn_ = true;
  out_ << kEraseLine << "vxnav: reading " << file_ << "  " << percent_ << "%" << std::flush;
}

void ProgressLine::Clear() {
  if (!drawn_) return;
  out_ << kEraseLine << std::flush;
  drawn_ = false;
}

}  // namespace vx::nav
