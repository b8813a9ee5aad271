#pragma once
// What a reader made of the rows of one file: how many gave something, how
// many could not be read and where the first of those lie. A file that is
// mostly unreadable is refused rather than imported in part.

#include <cstddef>
#include <vector>

namespace vx::nav {

struct RowTally {
  static constexpr std::size_t kLinesNamed = 5;

  long line_ = 0;  // line number (from 1) of the row being read
  long used_ = 0;
  long unreadable_ = 0;
  std::vector<long> first_unreadable_;  // line numbers, at most kLinesNamed
  bool stop_ = false;                   // set by a reader that has seen enough

  void Used() { ++used_; }
  void Unreadable() {
    ++unreadable_;
    if (first_unreadable_.size() < kLinesNamed) first_unreadable_.push_back(line_);
  }
  // No row gave anything, or more rows were unreadable than read.
  bool MostlyUnreadable() const { return used_ == 0 || unreadable_ > used_; }
};

}  // namespace vx::nav
