#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The changes of the route rows, to step back through (undo) and forward
// again (redo). A new change forgets what was undone; the oldest steps go
// once there are more than kSteps.
class RowHistory {
 public:
  static constexpr size_t kSteps = 50;

  // The rows as they were before a change.
  void Remember(RouteRows::Snapshot before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
  }
  bool CanUndo() const { return !undo_.empty(); }
  // The rows one step back (or forward) from now, which are kept for the
  // other way; nullopt when there is none.
  std::optional<RouteRows::Snapshot> Undo(RouteRows::Snapshot now) {
    return Step(undo_, redo_, std::move(now));
  }
  std::optional<RouteRows::Snapshot> Redo(RouteRows::Snapshot now) {
    return Step(redo_, undo_, std::move(now));
  }

 private:
  static std::optional<RouteRows::Snapshot> Step(std::deque<RouteRows::Snapshot>& from,
                                                 std::deque<RouteRows::Snapshot>& to,
                                                 RouteRows::Snapshot now) {
    if (from.empty()) return std::nullopt;
    RouteRows::Snapshot then = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return then;
  }
  std::deque<RouteRows::Snapshot> undo_;
  std::deque<RouteRows::Snapshot> redo_;
};

}  // namespace worksheet
